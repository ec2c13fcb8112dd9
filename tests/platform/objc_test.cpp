/*
 * Tests the headless cocoa objects through message sending. NSApplication gives one shared object
 * and passes the about panel and activation on to the headless application control. Actions are
 * resolved through an explicit target or the responder chain set by headless::Driver. NSMenu and
 * NSMenuItem answer queries and setter messages, and NSUndoManager answers from the hooks it was
 * built with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cocoa/ns_application.h"
#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/cocoa/ns_undo_manager.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_application.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/scripted_responder.h"

namespace nolv::testing {
namespace {

using cocoa::AsBool;
using cocoa::AsId;
using cocoa::id;
using cocoa::Send;
using headless::ScriptedResponder;

// Fetched by message rather than through NSApplication::Shared, so the class lookup and the
// "sharedApplication" message are exercised as well.
id SharedApplication() {
  return AsId(Send(cocoa::NSClassFromString("NSApplication"), "sharedApplication"));
}

TEST(NSApplicationTest, TheClassAnswersOneSharedObject) {
  const id shared = SharedApplication();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared, SharedApplication());
  EXPECT_EQ(shared, &cocoa::NSApplication::Shared());
}

TEST(NSApplicationTest, AboutPanelAndActivationReachTheBackend) {
  auto& application = headless::Current().ApplicationControl();
  // The about-panel message takes a nil sender, and activation takes a bool. The headless control
  // records each call for the checks below.
  Send(SharedApplication(), "orderFrontStandardAboutPanel:", {id{nullptr}});
  Send(SharedApplication(), "activateIgnoringOtherApps:", {true});
  ASSERT_EQ(application.AboutPanels().size(), 1u);
  EXPECT_EQ(application.AboutPanels()[0].name, "Nolv");
  EXPECT_EQ(application.AboutPanels()[0].version, "4.4.0");
  EXPECT_EQ(application.Activations(), 1);
}

// Who receives an action: an explicit target that implements it, else the first of the chain that
// does; the sender is passed along.
TEST(NSApplicationTest, ActionsFollowTheTargetRules) {
  // Implements lists the selectors a responder answers. "Deaf" implements none, so it stands for a
  // target that cannot take the action.
  ScriptedResponder first("First"), second("Second"), explicitTarget("Explicit"), deaf("Deaf");
  first.Implements({"copy:"});
  second.Implements({"copy:", "undo:"});
  explicitTarget.Implements({"undo:"});
  headless::Driver driver;
  driver.SetResponderChain({&first, &second});
  const id app = SharedApplication();
  cocoa::NSMenuItem sender;

  struct Case {
    const char* action;
    id target;
    id expected;
  };
  // A null target means the chain alone decides. An explicit target that does not implement the
  // action falls back to the chain: undo: to Deaf reaches Second. paste: is implemented nowhere,
  // so it resolves to nil either way.
  const Case cases[] = {
      {"copy:", nullptr, &first},
      {"undo:", nullptr, &second},
      {"undo:", &explicitTarget, &explicitTarget},
      {"undo:", &deaf, &second},
      {"paste:", nullptr, nullptr},
      {"paste:", &explicitTarget, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + (c.target ? " to a target" : " to the chain"));
    const cocoa::SEL action = cocoa::sel_registerName(c.action);
    EXPECT_EQ(AsId(Send(app, "targetForAction:to:from:", {action, c.target, &sender})), c.expected);
    // The lookup above sends nothing, and the received lists are cleared anyway, so the check
    // below counts only what sendAction delivers.
    for (auto* r : {&first, &second, &explicitTarget}) r->ClearReceived();
    EXPECT_EQ(AsBool(Send(app, "sendAction:to:from:", {action, c.target, &sender})),
              c.expected != nullptr);
    // The cast gives null when nil is expected. Otherwise the receiver must have got exactly this
    // one selector, with the sender as its first argument.
    if (auto* receiver = dynamic_cast<ScriptedResponder*>(c.expected)) {
      ASSERT_EQ(receiver->ReceivedSelectors(), std::vector<std::string>{c.action});
      EXPECT_EQ(AsId(receiver->Received()[0].args.at(0)), &sender);
    }
  }
  // A nil action goes nowhere.
  EXPECT_FALSE(
      AsBool(Send(app, "sendAction:to:from:", {cocoa::SEL{nullptr}, id{nullptr}, id{nullptr}})));
}

TEST(NSMenuTest, ItemsByTitleAndSubmenus) {
  cocoa::NSMenu menu;
  cocoa::NSMenuItem a, b, sameTitle;
  a.SetTitle("Edit");
  b.SetTitle("Window");
  sameTitle.SetTitle("Edit");
  menu.AddItem(&a);
  menu.AddItem(&b);
  menu.AddItem(&sameTitle);
  // itemWithTitle: returns the first item with the title and compares case-sensitively.
  // itemAtIndex: out of range answers nil instead of failing.
  EXPECT_EQ(AsId(Send(&menu, "itemWithTitle:", {std::string("Edit")})), &a);
  EXPECT_EQ(AsId(Send(&menu, "itemWithTitle:", {std::string("edit")})), nullptr);
  EXPECT_EQ(cocoa::AsInt(Send(&menu, "numberOfItems")), 3);
  EXPECT_EQ(AsId(Send(&menu, "itemAtIndex:", {std::int64_t{7}})), nullptr);
  EXPECT_EQ(AsId(Send(&a, "submenu")), nullptr);
  // EnsureSubmenu creates the submenu on first use and links it back, so supermenu answers the
  // owning menu.
  cocoa::NSMenu& sub = a.EnsureSubmenu();
  EXPECT_EQ(AsId(Send(&a, "submenu")), &sub);
  EXPECT_EQ(AsId(Send(&sub, "supermenu")), &menu);

  // Rebinding through messages.
  ScriptedResponder target;
  // Setting through messages must land in the same state that the C++ accessors read.
  Send(&b, "setTarget:", {id{&target}});
  Send(&b, "setAction:", {cocoa::sel_registerName("arrangeInFront:")});
  Send(&b, "setTag:", {std::int64_t{42}});
  EXPECT_EQ(b.Target(), &target);
  EXPECT_EQ(cocoa::sel_getName(b.Action()), "arrangeInFront:");
  EXPECT_EQ(b.Tag(), 42);

  // An item that goes leaves its menu.
  {
    // A menu item removes itself from its menu when destroyed, so the item count drops back to 3.
    cocoa::NSMenuItem temporary;
    menu.AddItem(&temporary);
    EXPECT_EQ(menu.Items().size(), 4u);
  }
  EXPECT_EQ(menu.Items().size(), 3u);
}

TEST(NSUndoManagerTest, AnswersFromItsHooks) {
  bool redoable = false;
  int undone = 0;
  // A null hook answers false, or does nothing. canRedo calls its hook on every message, so the
  // change to redoable shows up at once.
  cocoa::NSUndoManager manager({.canUndo = nullptr,
                                .canRedo = [&] { return redoable; },
                                .undo = [&] { ++undone; },
                                .redo = nullptr});
  EXPECT_FALSE(AsBool(Send(&manager, "canRedo")));
  redoable = true;
  EXPECT_TRUE(AsBool(Send(&manager, "canRedo")));
  EXPECT_FALSE(AsBool(Send(&manager, "canUndo")));
  Send(&manager, "undo");
  Send(&manager, "redo");
  EXPECT_EQ(undone, 1);
}

}  // namespace
}  // namespace nolv::testing
