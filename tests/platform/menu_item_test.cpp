/*
 * Tests the framework's MenuBar and MenuItem tree, the native cocoa item that each framework item
 * keeps in step with its text and state, and ParseShortcut. MenuDispatchTest registers an
 * Application with the runtime and builds one menu holding a recording item "Go", a QuitMenuItem
 * and a plain item. It then makes the bar the application's menu bar, so choosing an item by name
 * through headless::Driver follows the real dispatch path. The dispatch order is the item's own
 * Event_Action, then a handler registered under the item's name, then items the framework handles
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cocoa/ns_application.h"
#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/framework/application.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/menu_update.h"
#include "platform/framework/quit_menu_item.h"
#include "platform/framework/runtime.h"
#include "platform/framework/shortcut.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_event_loop.h"
#include "platform/headless/headless_menus.h"

namespace nolv::testing {
namespace {

using framework::MenuItem;

// The default text "x" is why the native top-level menu is later found by the title "x".
std::unique_ptr<MenuItem> Named(const std::string& name, const std::string& text = "x") {
  auto item = std::make_unique<MenuItem>(text);
  item->Name(name);
  return item;
}

// Count and Item see direct children only. Item accepts 0 to Count()-1 and throws
// OutOfBoundsException otherwise. AddMenu takes ownership, sets Parent and refuses null with
// NilObjectException.
TEST(MenuItemTest, TreeOperationsAndTheirErrors) {
  framework::MenuBar bar;
  auto file = Named("File");
  auto* filePtr = file.get();
  file->AddMenu(Named("Open"));
  auto sub = Named("Recent");
  sub->AddMenu(Named("Doc1"));
  file->AddMenu(std::move(sub));
  bar.AddMenu(std::move(file));
  bar.AddMenu(Named("Open"));  // same name at the top, after the deeper one

  EXPECT_EQ(bar.Count(), 2);
  EXPECT_EQ(bar.Item(0), filePtr);
  EXPECT_EQ(filePtr->Parent(), &bar);
  EXPECT_THROW(bar.Item(2), framework::OutOfBoundsException);
  EXPECT_THROW(bar.Item(-1), framework::OutOfBoundsException);
  EXPECT_THROW(bar.AddMenu(nullptr), framework::NilObjectException);
  // Child: direct children only; _Lookup: the whole tree, depth first.
  EXPECT_EQ(bar.Child("Doc1"), nullptr);
  EXPECT_EQ(bar._Lookup("Doc1")->Name(), "Doc1");
  // The depth-first walk reaches File's nested "Open" before the top-level one added later.
  EXPECT_EQ(bar._Lookup("Open"), filePtr->Child("Open"));
  EXPECT_EQ(bar._Lookup("nothing"), nullptr);
}

TEST(MenuItemTest, NativeItemFollowsTitleSeparatorShortcutAndVisibility) {
  MenuItem item;
  struct Case {
    const char* text;
    const char* title;
    bool separator;
  };
  // A single '&' is dropped from the native title, and "&&" becomes a literal '&'. Only the first
  // lone '&' is dropped: "Save &As &Copy" gives "Save As &Copy". Exactly "-" makes a separator
  // with an empty title, while "--" and "" stay ordinary titles. Text() always returns the text as
  // given.
  for (const Case& c : {Case{"&Undo", "Undo", false}, Case{"A&&B", "A&B", false},
                        Case{"Save &As &Copy", "Save As &Copy", false}, Case{"-", "", true},
                        Case{"--", "--", false}, Case{"", "", false}}) {
    item.Text(c.text);
    EXPECT_EQ(item.Text(), c.text);
    EXPECT_EQ(item.NativeItem()->Title(), c.title) << c.text;
    EXPECT_EQ(item.NativeItem()->IsSeparatorItem(), c.separator) << c.text;
  }
  EXPECT_FALSE(item.ShortcutAssigned());
  // Setting a shortcut, even an empty one, counts as assigned.
  item.Shortcut("");
  EXPECT_TRUE(item.ShortcutAssigned());
  item.Visible(false);
  EXPECT_TRUE(item.NativeItem()->IsHidden());
  item.Enabled(false);
  EXPECT_FALSE(item.NativeItem()->IsEnabled());
}

TEST(ShortcutTest, KeyEquivalents) {
  const std::uint64_t cmd = cocoa::kEventModifierFlagCommand;
  const std::uint64_t shift = cocoa::kEventModifierFlagShift;
  const std::uint64_t alt = cocoa::kEventModifierFlagOption;
  const std::uint64_t ctrl = cocoa::kEventModifierFlagControl;
  struct Case {
    const char* shortcut;
    const char* key;
    std::uint64_t modifiers;
  };
  // Modifier words are case-insensitive and joined by '+'. A single-letter key comes out lower
  // case, while a longer key such as F5 is kept. "Cmd++" means the '+' key, and a lone "+" is that
  // key with no modifiers.
  const Case cases[] = {
      {"Cmd+W", "w", cmd},
      {"Cmd+Shift+Z", "z", cmd | shift},
      {"Cmd+,", ",", cmd},
      {"cmd+alt+ctrl+K", "k", cmd | alt | ctrl},
      {"Cmd++", "+", cmd},
      {"+", "+", 0},
      {"F5", "F5", 0},
      {"", "", 0},
      // Unknown or missing words give no key at all rather than a different one.
      {"Hyper+W", "", 0},
      {"Cmd+", "", 0},
      {"Cmd++W", "", 0},
      {"+W", "", 0},
  };
  for (const Case& c : cases) {
    const framework::KeyEquivalent key = framework::ParseShortcut(c.shortcut);
    EXPECT_EQ(key.key, c.key) << c.shortcut;
    // Modifiers are expected to be 0 whenever the key is empty, so a refused shortcut must drop
    // its modifiers as well.
    EXPECT_EQ(key.modifiers, c.key[0] == '\0' ? 0 : c.modifiers) << c.shortcut;
  }
}

// An item that records its events and may take the choice itself.
class RecordingItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
  // Returning true tells the dispatcher that the item handled the choice, so nothing further is
  // tried.
  bool Event_Action() override {
    log.push_back("Action");
    return takesAction;
  }
  void Event_EnableMenu() override {
    log.push_back("EnableMenu");
    // This runs after the framework has set Enabled, so it overrides the automatic choice.
    if (forceDisabled) Enabled(false);
  }
  std::vector<std::string> log;
  bool takesAction = false;
  bool forceDisabled = false;
};

class MenuDispatchTest : public ::testing::Test {
 protected:
  // The application is registered with the runtime before the bar is attached, so dispatch and
  // QuitMenuItem can reach it. app_ and item_ are raw pointers, and the runtime and bar_ keep the
  // objects they point to alive.
  void SetUp() override {
    auto app = std::make_unique<framework::Application>();
    app_ = app.get();
    framework::_RuntimeRegisterAppObject(std::move(app));
    auto menu = Named("Menu");
    auto item = std::make_unique<RecordingItem>("Go");
    item->Name("Go");
    item_ = item.get();
    menu->AddMenu(std::move(item));
    auto quit = std::make_unique<framework::QuitMenuItem>("Quit");
    quit->Name("Quit");
    menu->AddMenu(std::move(quit));
    menu->AddMenu(Named("Plain"));
    bar_.AddMenu(std::move(menu));
    app_->MenuBar(&bar_);
  }
  // Detaching the bar here means the application no longer refers to bar_ when bar_ is destroyed.
  void TearDown() override { app_->MenuBar(nullptr); }

  framework::Application* app_ = nullptr;
  framework::MenuBar bar_;
  RecordingItem* item_ = nullptr;
  headless::Driver driver;
};

TEST_F(MenuDispatchTest, TheItemFirstThenTheHandlerByNameThenTheFrameworkItself) {
  int handled = 0;
  app_->_AddMenuHandler("Go", [&] {
    ++handled;
    return true;
  });
  item_->takesAction = true;
  // The item takes the action, so the "Go" handler is never called.
  EXPECT_TRUE(driver.ChooseMenuItem("Go"));
  EXPECT_EQ(handled, 0);

  item_->takesAction = false;
  // The item now declines, so the handler registered under "Go" takes the choice.
  EXPECT_TRUE(item_->Dispatch());
  EXPECT_EQ(handled, 1);

  // Plain has neither an action nor a handler, so Dispatch returns false and quitting is not
  // requested.
  EXPECT_FALSE(bar_._Lookup("Plain")->Dispatch());
  EXPECT_FALSE(driver.Backend().LoopControl().QuitRequested());
  EXPECT_TRUE(bar_._Lookup("Quit")->Dispatch());
  EXPECT_TRUE(driver.Backend().LoopControl().QuitRequested());
}

// ChooseMenuItem refuses a disabled item, an item under a hidden menu, an item in a bar that is
// not the main menu, and an unknown name. The empty log proves that Event_Action never ran for any
// of these.
TEST_F(MenuDispatchTest, OnlyItemsTheUserCanSeeAndUseCanBeChosen) {
  item_->takesAction = true;
  item_->Enabled(false);
  EXPECT_FALSE(driver.ChooseMenuItem("Go"));
  item_->Enabled(true);
  bar_.Child("Menu")->Visible(false);  // a hidden menu hides its items
  EXPECT_FALSE(driver.ChooseMenuItem("Go"));
  bar_.Child("Menu")->Visible(true);
  app_->MenuBar(nullptr);  // not the main menu any more
  EXPECT_FALSE(driver.ChooseMenuItem("Go"));
  app_->MenuBar(&bar_);
  EXPECT_FALSE(driver.ChooseMenuItem("NoSuchItem"));
  EXPECT_TRUE(item_->log.empty());
  EXPECT_TRUE(driver.ChooseMenuItem("Go"));
  EXPECT_EQ(item_->log, std::vector<std::string>{"Action"});
}

TEST_F(MenuDispatchTest, UpdateEnablesWhatWouldDoSomethingThenRaisesEnableMenu) {
  bar_._Lookup("Plain")->Enabled(true);
  driver.UpdateMenus();
  // Nothing set the update handler: the headless backend has none until start-up installs it.
  framework::UpdateMainMenu();
  // Automatic enabling turns on a menu that has children, Quit, which the framework handles, and
  // items with a handler. It turns off Plain despite the earlier Enabled(true), and Go while Go
  // has no handler. The log shows that Event_Action is not called to probe Go.
  EXPECT_TRUE(bar_.Child("Menu")->Enabled());      // has children
  EXPECT_TRUE(bar_._Lookup("Quit")->Enabled());    // the framework quits
  EXPECT_FALSE(bar_._Lookup("Plain")->Enabled());  // nobody would take it
  EXPECT_FALSE(item_->Enabled());
  EXPECT_EQ(item_->log, std::vector<std::string>{"EnableMenu"});

  app_->_AddMenuHandler("Go", [] { return true; });
  framework::UpdateMainMenu();
  EXPECT_TRUE(item_->Enabled());
  EXPECT_TRUE(item_->NativeItem()->IsEnabled());

  // EnableMenu has the last word; AutoEnabled off leaves Enabled to the item.
  item_->forceDisabled = true;
  framework::UpdateMainMenu();
  EXPECT_FALSE(item_->NativeItem()->IsEnabled());
  item_->forceDisabled = false;
  // The forced update left Go disabled. With AutoEnabled off the framework no longer re-enables
  // it, although a handler exists.
  item_->AutoEnabled(false);
  framework::UpdateMainMenu();
  EXPECT_FALSE(item_->Enabled());
}

TEST_F(MenuDispatchTest, TheBarIsTheMainMenuAndTitleChangesReachTheBackend) {
  auto& menus = driver.Backend().MenusControl();
  // Attaching the bar sets it as the main menu both on the shared NSApplication and in the
  // headless menus backend.
  EXPECT_EQ(cocoa::NSApplication::Shared().MainMenu(), bar_.NativeMenu());
  EXPECT_EQ(menus.MainMenu(), bar_.NativeMenu());
  const int shown = menus.ShowCount();
  item_->Text("Go On");
  // A title change makes the backend show the menu again, which raises ShowCount.
  EXPECT_GT(menus.ShowCount(), shown);
  EXPECT_EQ(bar_.NativeMenu()->ItemWithTitle("x")->Submenu()->ItemWithTitle("Go On"),
            item_->NativeItem());
}

TEST(MenuBarTest, ADestroyedBarStopsBeingTheMainMenu) {
  auto bar = std::make_unique<framework::MenuBar>();
  framework::Application app;
  app.MenuBar(bar.get());
  EXPECT_EQ(cocoa::NSApplication::Shared().MainMenu(), bar->NativeMenu());
  // Destroying the bar while it is attached must clear the main menu in both places, so no
  // dangling menu is left behind.
  bar.reset();
  EXPECT_EQ(cocoa::NSApplication::Shared().MainMenu(), nullptr);
  EXPECT_EQ(headless::Current().MenusControl().MainMenu(), nullptr);
}

}  // namespace
}  // namespace nolv::testing
