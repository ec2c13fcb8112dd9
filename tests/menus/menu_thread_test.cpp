// Menus belong to the main thread: the framework's menu operations, called from any other thread,
// raise ThreadAccessingUIException and change nothing; on the main thread they work as ever.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "menus/main_menu_bar.h"
#include "platform/cocoa/ns_application.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/menu_item.h"
#include "platform/framework/menu_update.h"

namespace nolv::testing {
namespace {

using framework::MenuItem;

// Runs `work` on a thread of its own and answers what it raised (nullptr when nothing).
std::exception_ptr OnAnotherThread(const std::function<void()>& work) {
  std::exception_ptr raised;
  std::thread([&] {
    try {
      work();
    } catch (...) {
      raised = std::current_exception();
    }
  }).join();
  return raised;
}

// The message of a ThreadAccessingUIException; "" when `raised` is nothing or another exception.
std::string ThreadAccessMessage(const std::exception_ptr& raised) {
  if (!raised) return "";
  try {
    std::rethrow_exception(raised);
  } catch (const framework::ThreadAccessingUIException& e) {
    return e.Message;
  } catch (...) {
    return "";
  }
}

struct Operation {
  const char* name;  // as the exception names it
  std::function<void()> call;
};

TEST(MenuThreadTest, MenuOperationsOffTheMainThreadRaise) {
  // Reached on the main thread; the other thread touches them only through the operation tried.
  class MainMenuBar& bar = MainMenuBar();
  MenuItem* const edit = bar.Item(1);
  MenuItem* const help = bar.Item(3);
  MenuItem* const quit = bar._Lookup("FileQuit");
  const std::string text = edit->Text();
  auto extra = std::make_unique<MenuItem>("Extra");
  const Operation operations[] = {
      {"MenuItem.Constructor", [] { MenuItem item; }},
      {"MenuItem.Name", [&] { static_cast<void>(edit->Name()); }},
      {"MenuItem.Name", [&] { edit->Name("Renamed"); }},
      {"MenuItem.Text", [&] { static_cast<void>(edit->Text()); }},
      {"MenuItem.Text", [&] { edit->Text("Retitled"); }},
      {"MenuItem.Shortcut", [&] { edit->Shortcut("Cmd+E"); }},
      {"MenuItem.Enabled", [&] { edit->Enabled(false); }},
      {"MenuItem.AutoEnabled", [&] { edit->AutoEnabled(false); }},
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
  };
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.name);
    const std::string message = ThreadAccessMessage(OnAnotherThread(operation.call));
    EXPECT_EQ(message, std::string(operation.name) +
                           " was called from a thread other than the main thread.");
  }

  // Nothing changed.
  EXPECT_EQ(edit->Name(), "EditMenu");
  EXPECT_EQ(edit->Text(), text);
  EXPECT_EQ(edit->Shortcut(), "");
  EXPECT_TRUE(edit->Enabled());
  EXPECT_TRUE(edit->AutoEnabled());
  EXPECT_TRUE(edit->Visible());
  EXPECT_EQ(help->Count(), 0);

  // On the main thread the same operations work.
  edit->Text("Retitled");
  EXPECT_EQ(edit->Text(), "Retitled");
  help->AddMenu(std::make_unique<MenuItem>("Extra"));
  EXPECT_EQ(help->Item(0)->Text(), "Extra");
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
