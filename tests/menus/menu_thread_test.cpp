// Menus belong to the main thread: the framework's menu operations and the application's menu bar
// and menu handlers, called from any other thread, raise ThreadAccessingUIException and change
// nothing; on the main thread they work as ever.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/main_menu_bar.h"
#include "platform/cocoa/ns_application.h"
#include "platform/framework/application.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/menu_item.h"
#include "platform/framework/menu_update.h"
#include "support/ui_thread.h"

namespace nolv::testing {
namespace {

using framework::MenuItem;

TEST(MenuThreadTest, MenuOperationsOffTheMainThreadRaise) {
  // Reached on the main thread; the other thread touches them only through the operation tried.
  class MainMenuBar& bar = MainMenuBar();
  MenuItem* const edit = bar.Item(1);
  MenuItem* const help = bar.Item(3);
  MenuItem* const quit = bar._Lookup("FileQuit");
  const std::string text = edit->Text();
  auto extra = std::make_unique<MenuItem>("Extra");
  framework::Application app;
  int handled = 0;
  const auto handler = [&handled] { return ++handled > 0; };
  const UIOperation operations[] = {
      {"MenuItem.Constructor", [] { MenuItem item; }},
      {"MenuItem.Name", [&] { static_cast<void>(edit->Name()); }},
      {"MenuItem.Name", [&] { edit->Name("Renamed"); }},
      {"MenuItem.Text", [&] { static_cast<void>(edit->Text()); }},
      {"MenuItem.Text", [&] { edit->Text("Retitled"); }},
      {"MenuItem.Shortcut", [&] { static_cast<void>(edit->Shortcut()); }},
      {"MenuItem.Shortcut", [&] { edit->Shortcut("Cmd+E"); }},
      {"MenuItem.ShortcutAssigned", [&] { static_cast<void>(edit->ShortcutAssigned()); }},
      {"MenuItem.Enabled", [&] { static_cast<void>(edit->Enabled()); }},
      {"MenuItem.Enabled", [&] { edit->Enabled(false); }},
      {"MenuItem.AutoEnabled", [&] { static_cast<void>(edit->AutoEnabled()); }},
      {"MenuItem.AutoEnabled", [&] { edit->AutoEnabled(false); }},
      {"MenuItem.Visible", [&] { static_cast<void>(edit->Visible()); }},
      {"MenuItem.Visible", [&] { edit->Visible(false); }},
      {"MenuItem.AddMenu", [&] { help->AddMenu(std::move(extra)); }},
      {"MenuItem.Child", [&] { static_cast<void>(bar.Child("EditMenu")); }},
      {"MenuItem.Count", [&] { static_cast<void>(bar.Count()); }},
      {"MenuItem.Item", [&] { static_cast<void>(bar.Item(0)); }},
      {"MenuItem.Parent", [&] { static_cast<void>(edit->Parent()); }},
      {"MenuItem._Lookup", [&] { static_cast<void>(bar._Lookup("EditUndo")); }},
      {"MenuItem.Action", [&] { quit->Dispatch(); }},
      {"MenuItem.Count", [&] { framework::UpdateMenuTree(bar); }},
      {"MenuBar.NativeMenu", [&] { static_cast<void>(bar.NativeMenu()); }},
      {"Application.MenuBar", [&] { static_cast<void>(app.MenuBar()); }},
      {"Application.MenuBar", [&] { app.MenuBar(&bar); }},
      {"Application._AddMenuHandler", [&] { app._AddMenuHandler("EditRedo", handler); }},
      {"Application.HasMenuHandler", [&] { static_cast<void>(app.HasMenuHandler("EditUndo")); }},
      {"Application.HandleMenuCommand", [&] { app.HandleMenuCommand("EditUndo"); }},
  };
  // A handler bound on the main thread, for HandleMenuCommand to find if it ran.
  app._AddMenuHandler("EditUndo", handler);
  ExpectRaiseOffTheMainThread(operations);

  // Nothing changed.
  EXPECT_EQ(edit->Name(), "EditMenu");
  EXPECT_EQ(edit->Text(), text);
  EXPECT_EQ(edit->Shortcut(), "");
  EXPECT_TRUE(edit->Enabled());
  EXPECT_TRUE(edit->AutoEnabled());
  EXPECT_TRUE(edit->Visible());
  EXPECT_EQ(help->Count(), 0);
  EXPECT_EQ(app.MenuBar(), nullptr);
  EXPECT_EQ(cocoa::NSApplication::Shared().MainMenu(), nullptr);
  EXPECT_FALSE(app.HasMenuHandler("EditRedo"));
  EXPECT_EQ(handled, 0);

  // On the main thread the same operations work.
  edit->Text("Retitled");
  EXPECT_EQ(edit->Text(), "Retitled");
  help->AddMenu(std::make_unique<MenuItem>("Extra"));
  EXPECT_EQ(help->Item(0)->Text(), "Extra");
  app.MenuBar(&bar);
  EXPECT_EQ(app.MenuBar(), &bar);
  EXPECT_TRUE(app.HandleMenuCommand("EditUndo"));
  EXPECT_EQ(handled, 1);
  app._AddMenuHandler("EditRedo", handler);
  EXPECT_TRUE(app.HasMenuHandler("EditRedo"));
  app.MenuBar(nullptr);
}

// Releasing raises nothing on any thread (a destructor must not): a bar released on another thread
// still stops being the main menu.
TEST(MenuThreadTest, ABarReleasedOnAnotherThreadStopsBeingTheMainMenu) {
  auto bar = std::make_unique<framework::MenuBar>();
  bar->AddMenu(std::make_unique<MenuItem>("File"));
  auto& app = cocoa::NSApplication::Shared();
  app.SetMainMenu(bar->NativeMenu());
  EXPECT_EQ(OnAnotherThread([&] { bar.reset(); }), nullptr);
  EXPECT_EQ(bar, nullptr);
  EXPECT_EQ(app.MainMenu(), nullptr);
}

// The bar is built on first use; built from another thread, building fails at its first item and
// nothing is stored, so the main thread builds it afresh.
TEST(MenuThreadTest, BuildingTheBarOffTheMainThreadStoresNothing) {
  ASSERT_FALSE(MainMenuBarExists());
  const std::string message = ThreadAccessMessage(OnAnotherThread([] { MainMenuBar(); }));
  EXPECT_EQ(message, "MenuItem.Constructor was called from a thread other than the main thread.");
  EXPECT_FALSE(MainMenuBarExists());
  EXPECT_EQ(MainMenuBar().Count(), 4);
}

}  // namespace
}  // namespace nolv::testing
