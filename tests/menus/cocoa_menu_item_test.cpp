/*
 * Tests the Cocoa-backed items of the main menu bar against a scripted responder chain installed
 * through the fixture's headless driver. Each test builds ScriptedResponders, declares which
 * selectors and validation methods they implement, installs them as the chain, then fires an
 * item's action or enable check (directly or through the driver) and inspects what each responder
 * received. Parameterised tables cover how validateMenuItem:, validateUserInterfaceItem: and the
 * undo manager combine into Enabled. The last tests cover how an item finds its native counterpart
 * by walking the bar by title, and show that items outside the bar, or with no bar set, still send
 * and validate with a nil sender.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cocoa_menu_fixture.h"
#include "platform/cocoa/ns_application.h"
#include "platform/cocoa/ns_menu.h"

namespace nolv::testing {
namespace {

using headless::ScriptedResponder;

// One Cocoa item, by its Name in the bar, and the selector it is expected to send.
struct ActionRow {
  const char* item;
  const char* selector;
};

// Shared by the action test and the rebinding test, so an item listed here is checked both ways.
constexpr ActionRow kActions[] = {
    {"FileClose", "performClose:"},
    {"EditUndo", "undo:"},
    {"EditRedo", "redo:"},
    {"EditSelectAll", "selectAll:"},
    {"WindowMinimize", "performMiniaturize:"},
    {"WindowZoom", "performZoom:"},
    {"WindowBringAlltoFront", "arrangeInFront:"},
};

TEST_F(CocoaMenuTest, EachItemSendsItsActionToTheChainWithItsNativeItemAsSender) {
  for (const ActionRow& row : kActions) {
    SCOPED_TRACE(row.item);
    // Fresh responders for each row keep Received limited to this row's messages; the first lacks
    // the selector, so a pass shows dispatch skips it and stops at the first responder that
    // implements it.
    ScriptedResponder ignores("Ignores");
    ScriptedResponder handles("Handles");
    handles.Implements({row.selector});
    Chain({&ignores, &handles});

    // Comparing the selector by name catches a mistyped selector before anything is dispatched.
    EXPECT_EQ(cocoa::sel_getName(Cocoa(row.item).ActionSelector()), row.selector);
    EXPECT_TRUE(Cocoa(row.item).Event_Action());
    ASSERT_EQ(handles.ReceivedSelectors(), std::vector<std::string>{row.selector});
    // The sender must be the item's native NSMenuItem found in the bar, not the framework item.
    EXPECT_EQ(cocoa::AsId(handles.Received()[0].args.at(0)), Native(row.item));
    EXPECT_TRUE(ignores.Received().empty());
  }
}

TEST_F(CocoaMenuTest, ChoosingSetsTheNativeTagToZeroFirst) {
  ScriptedResponder responder;
  responder.Implements({"undo:"});
  Chain({&responder});
  // A nonzero tag set beforehand shows that Event_Action resets it: 7 goes to 0.
  Native("EditUndo")->SetTag(7);
  Cocoa("EditUndo").Event_Action();
  EXPECT_EQ(Native("EditUndo")->Tag(), 0);
}

TEST_F(CocoaMenuTest, NobodyTakingTheActionAnswersFalse) {
  ScriptedResponder unrelated;
  unrelated.Implements({"copy:"});
  Chain({&unrelated});
  // No responder implements selectAll:, so Event_Action answers false and the unrelated responder
  // is sent nothing, not even copy:.
  EXPECT_FALSE(Cocoa("EditSelectAll").Event_Action());
  EXPECT_TRUE(unrelated.Received().empty());
}

TEST_F(CocoaMenuTest, AnItemOutsideTheMenuBarStillSendsWithANilSender) {
  // A free-standing Undo item, never added to the bar, so no native item in the bar can be matched
  // to it.
  CocoaMenu::CocoaMenuItemUndo loose;
  loose.Text("&Undo");
  ScriptedResponder responder;
  responder.Implements({"undo:"});
  Chain({&responder});
  // Sending still succeeds because a responder in the chain implements undo:.
  EXPECT_TRUE(loose.Event_Action());
  ASSERT_EQ(responder.Received().size(), 1u);
  EXPECT_EQ(cocoa::AsId(responder.Received()[0].args.at(0)), nullptr);
  // Its own native item was not the one found: nothing matched it by title in its menu.
  EXPECT_EQ(CocoaMenuProbe::GetNSMenuItem(&loose), nullptr);
}

TEST_F(CocoaMenuTest, AnItemOutsideTheMenuBarIsValidatedWithANilSenderAndNotRebound) {
  CocoaMenu::CocoaMenuItemUndo loose;
  loose.Text("&Undo");
  // Captures what the item's own native item holds before validation, so the checks below can show
  // Event_EnableMenu left it alone.
  cocoa::NSMenuItem* own = loose.NativeItem();
  const cocoa::id ownTarget = own->Target();
  const cocoa::SEL ownAction = own->Action();
  own->SetTag(5);
  ScriptedResponder responder;
  responder.Implements({"undo:"}).ValidatesMenuItem(true);
  Chain({&responder});

  // Starting from false shows that validation, not the earlier state, produces the true below.
  loose.Enabled(false);
  loose.Event_EnableMenu();
  EXPECT_TRUE(loose.Enabled());
  ASSERT_EQ(responder.CountReceived("validateMenuItem:"), 1);
  EXPECT_EQ(cocoa::AsId(responder.Received().at(0).args.at(0)), nullptr);
  // No native item was found for it, so none was rebound: its own keeps what the framework gave it.
  EXPECT_EQ(own->Target(), ownTarget);
  EXPECT_EQ(own->Action(), ownAction);
  EXPECT_EQ(own->Tag(), 5);
  // The item in the bar with the same title was not touched either.
  EXPECT_NE(Native("EditUndo")->Action(), cocoa::NSSelectorFromString("undo:"));
}

TEST_F(CocoaMenuTest, ThroughTheMenusTheUserReachesTheResponderDirectly) {
  ScriptedResponder responder;
  responder.Implements({"performZoom:"});
  Chain({&responder});
  // ChooseMenuItem goes the user's way through the native menu rather than calling Event_Action,
  // and answers whether the item could be chosen.
  EXPECT_TRUE(driver.ChooseMenuItem("WindowZoom"));
  EXPECT_EQ(responder.ReceivedSelectors(), std::vector<std::string>{"performZoom:"});
  // With nobody to take it, the item is disabled and cannot be chosen.
  Chain({});
  EXPECT_FALSE(driver.ChooseMenuItem("WindowZoom"));
  // Still one message: the refused choice sent nothing.
  EXPECT_EQ(responder.Received().size(), 1u);
}

// Validation: what the receiver of the action implements and answers, and the Enabled it gives.
struct ValidationRow {
  // Case name, used as the parameterised test's suffix.
  const char* what;
  // False leaves the chain empty, so there is no receiver at all.
  bool hasTarget;
  // Empty means the target does not implement validateMenuItem:; otherwise the answer it gives.
  std::optional<bool> validateMenuItem;
  std::optional<bool> validateUserInterfaceItem;
  // The Enabled expected after Event_EnableMenu.
  bool enabled;
};

class ValidationTest : public CocoaMenuTest, public ::testing::WithParamInterface<ValidationRow> {};

TEST_P(ValidationTest, EnabledFollowsTheReceiversValidation) {
  const ValidationRow& row = GetParam();
  ScriptedResponder target;
  target.Implements({"undo:"});
  if (row.validateMenuItem) target.ValidatesMenuItem(*row.validateMenuItem);
  if (row.validateUserInterfaceItem)
    target.ValidatesUserInterfaceItem(*row.validateUserInterfaceItem);
  if (row.hasTarget) Chain({&target});

  auto& undo = Cocoa("EditUndo");
  // Setting the opposite of the expectation first makes an Event_EnableMenu that changes nothing
  // fail.
  undo.Enabled(!row.enabled);
  undo.Event_EnableMenu();
  EXPECT_EQ(undo.Enabled(), row.enabled);
  // The native item must follow the framework item's Enabled.
  EXPECT_EQ(Native("EditUndo")->IsEnabled(), row.enabled);
  // Every validation the target implements is asked, with the native item, whatever the first said.
  EXPECT_EQ(target.CountReceived("validateMenuItem:"), row.validateMenuItem ? 1 : 0);
  EXPECT_EQ(target.CountReceived("validateUserInterfaceItem:"),
            row.validateUserInterfaceItem ? 1 : 0);
  // validateMenuItem: comes first, then validateUserInterfaceItem:.
  std::vector<std::string> expectedOrder;
  if (row.validateMenuItem) expectedOrder.push_back("validateMenuItem:");
  if (row.validateUserInterfaceItem) expectedOrder.push_back("validateUserInterfaceItem:");
  EXPECT_EQ(target.ReceivedSelectors(), expectedOrder);
  for (const auto& message : target.Received()) {
    EXPECT_EQ(cocoa::AsId(message.args.at(0)), Native("EditUndo"));
  }
}

// The rows give Enabled as: no receiver disables; a receiver with no validation enables; otherwise
// any yes enables, so MenuNoInterfaceYes (no, then yes) is enabled and only BothNo among the
// answering rows stays disabled.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidationTest,
    ::testing::Values(ValidationRow{"NoReceiver", false, {}, {}, false},
                      ValidationRow{"NoValidation", true, {}, {}, true},
                      ValidationRow{"MenuItemYes", true, true, {}, true},
                      ValidationRow{"MenuItemNo", true, false, {}, false},
                      ValidationRow{"InterfaceItemNo", true, {}, false, false},
                      ValidationRow{"MenuNoInterfaceYes", true, false, true, true},
                      ValidationRow{"MenuYesInterfaceNo", true, true, false, true},
                      ValidationRow{"BothNo", true, false, false, false}),
    [](const auto& param) { return std::string(param.param.what); });

// UpdateMenus runs the menu update the framework initialisation installed; tags of 3 set first
// show it resets each to 0, and the nil target leaves the action to the responder chain.
TEST_F(CocoaMenuTest, UpdateRebindsEveryNativeItemToItsActionWithNilTargetAndTagZero) {
  for (const ActionRow& row : kActions) {
    Native(row.item)->SetTag(3);
  }
  driver.UpdateMenus();
  for (const ActionRow& row : kActions) {
    SCOPED_TRACE(row.item);
    const cocoa::NSMenuItem* native = Native(row.item);
    EXPECT_EQ(native->Target(), nullptr);
    EXPECT_EQ(cocoa::sel_getName(native->Action()), row.selector);
    EXPECT_EQ(native->Tag(), 0);
  }
}

TEST_F(CocoaMenuTest, TheReceiverIsTheFirstInTheChainThatImplementsTheAction) {
  ScriptedResponder field("Field"), window("Window");
  // Both responders implement selectAll: but answer differently, so the answer seen shows which
  // one was asked.
  field.Implements({"selectAll:"}).ValidatesMenuItem(false);
  window.Implements({"selectAll:", "performClose:"}).ValidatesMenuItem(true);
  Chain({&field, &window});
  driver.UpdateMenus();
  EXPECT_FALSE(Cocoa("EditSelectAll").Enabled());  // the field decides, and says no
  EXPECT_TRUE(Cocoa("FileClose").Enabled());       // the field cannot close; the window can
  // Once only, for FileClose: for selectAll: the field is the receiver, so the window is never
  // asked about it.
  EXPECT_EQ(window.CountReceived("validateMenuItem:"), 1);
}

// Redo follows the undo manager of the receiver of "redo:", over its validation.
struct RedoRow {
  const char* what;
  bool hasTarget;
  bool validation;  // what validateMenuItem: answers
  int undoManager;  // 0: no undoManager method, 1: answers nil, 2: answers a manager
  // What the scripted manager answers to canRedo.
  bool canRedo;
  bool enabled;
};

class RedoTest : public CocoaMenuTest, public ::testing::WithParamInterface<RedoRow> {};

TEST_P(RedoTest, EnabledExactlyWhenTheUndoManagerCanRedo) {
  const RedoRow& row = GetParam();
  headless::ScriptedUndoManager manager(row.canRedo);
  ScriptedResponder target;
  // Validation answers are set against canRedo in the rows to show which one wins.
  target.Implements({"redo:"}).ValidatesMenuItem(row.validation);
  if (row.undoManager == 1) target.HasUndoManager(nullptr);
  if (row.undoManager == 2) target.HasUndoManager(&manager);
  if (row.hasTarget) Chain({&target});

  auto& redo = Cocoa("EditRedo");
  redo.Event_EnableMenu();
  EXPECT_EQ(redo.Enabled(), row.enabled);
  EXPECT_EQ(Native("EditRedo")->IsEnabled(), row.enabled);
  // undoManager is asked only when the target is in the chain and implements the method; canRedo
  // only when a manager is actually answered.
  EXPECT_EQ(target.CountReceived("undoManager"), row.hasTarget && row.undoManager != 0 ? 1 : 0);
  EXPECT_EQ(manager.CountReceived("canRedo"), row.hasTarget && row.undoManager == 2 ? 1 : 0);
}

// CanRedoOverValidationNo is enabled though validation says no, CannotRedoOverValidationYes
// disabled though it says yes, and NoUndoManagerMethod and NilUndoManager are disabled despite a
// yes: only the manager's canRedo decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, RedoTest,
    ::testing::Values(RedoRow{"NoReceiver", false, true, 2, true, false},
                      RedoRow{"NoUndoManagerMethod", true, true, 0, true, false},
                      RedoRow{"NilUndoManager", true, true, 1, true, false},
                      RedoRow{"CanRedoOverValidationNo", true, false, 2, true, true},
                      RedoRow{"CannotRedoOverValidationYes", true, true, 2, false, false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(CocoaMenuTest, UndoAndTheOthersKeepWhatValidationGaveWithoutAskingTheUndoManager) {
  // canUndo false would disable Undo if Undo consulted the manager; it stays enabled on validation
  // alone.
  headless::ScriptedUndoManager manager(/*canRedo=*/true, /*canUndo=*/false);
  ScriptedResponder target;
  target
      .Implements({"undo:", "performClose:", "selectAll:", "performMiniaturize:", "performZoom:",
                   "arrangeInFront:"})
      .ValidatesMenuItem(true)
      .HasUndoManager(&manager);
  Chain({&target});
  driver.UpdateMenus();
  for (const char* name : {"EditUndo", "FileClose", "EditSelectAll", "WindowMinimize", "WindowZoom",
                           "WindowBringAlltoFront"}) {
    EXPECT_TRUE(Cocoa(name).Enabled()) << name;
  }
  // redo: is not implemented here, so the target is not Redo's receiver and nothing asks it for
  // its undo manager.
  EXPECT_EQ(target.CountReceived("undoManager"), 0);
  EXPECT_TRUE(manager.Received().empty());
}

TEST_F(CocoaMenuTest, ParentSearchAndNativeLookupWalkTheBarByTitle) {
  class MainMenuBar& bar = MainMenuBar();
  // The bar is the root: no parent, and its native menu is the application's main menu.
  EXPECT_EQ(CocoaMenuProbe::GetParentOf(&bar), nullptr);
  EXPECT_EQ(CocoaMenuProbe::GetNSMenu(&bar), CocoaMenuProbe::MainMenu());
  EXPECT_EQ(CocoaMenuProbe::MainMenu(), bar.NativeMenu());
  EXPECT_EQ(CocoaMenuProbe::GetParentOf(&Item("EditUndo")), bar.Child("EditMenu"));
  // A null item gives a null parent rather than failing.
  EXPECT_EQ(CocoaMenuProbe::GetParentOf(nullptr), nullptr);

  // "&Undo" is found under "Undo" in the menu the "Edit" title opens.
  const cocoa::id undo = CocoaMenuProbe::GetNSMenuItem(&Item("EditUndo"));
  EXPECT_EQ(undo, Native("EditUndo"));
  // A top menu's native menu is the submenu of the bar item carrying its title.
  EXPECT_EQ(CocoaMenuProbe::GetNSMenu(bar.Child("EditMenu")),
            bar.NativeMenu()->ItemWithTitle("Edit")->Submenu());
}

TEST_F(CocoaMenuTest, OnlyTheFirstAmpersandIsDroppedForTheLookup) {
  auto& selectAll = Item("EditSelectAll");
  // "&&" stands for one literal ampersand: the native title reads "Select & Go", and the lookup
  // finds it because only the first "&" is removed from the text.
  selectAll.Text("Select && Go");
  EXPECT_EQ(Native("EditSelectAll")->Title(), "Select & Go");
  EXPECT_EQ(CocoaMenuProbe::GetNSMenuItem(&selectAll), Native("EditSelectAll"));
}

TEST_F(CocoaMenuTest, AMenuTwoLevelsDownIsReachedThroughItsParentsNativeMenu) {
  // Builds an EditMore submenu under Edit holding a Zoom item, two levels below the bar.
  auto more = std::make_unique<framework::MenuItem>("&More");
  more->Name("EditMore");
  auto zoom = std::make_unique<CocoaMenu::MenuItemZoom>("Zoom Twice");
  auto* zoomPtr = zoom.get();
  more->AddMenu(std::move(zoom));
  Item("EditMenu").AddMenu(std::move(more));

  // The lookup has to go bar, Edit's submenu, More's submenu, then "Zoom Twice" by title.
  const cocoa::id nested = CocoaMenuProbe::GetNSMenuItem(zoomPtr);
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested, zoomPtr->NativeItem());

  ScriptedResponder responder;
  responder.Implements({"performZoom:"});
  Chain({&responder});
  EXPECT_TRUE(zoomPtr->Event_Action());
  EXPECT_EQ(cocoa::AsId(responder.Received().at(0).args.at(0)), zoomPtr->NativeItem());
}

TEST_F(CocoaMenuTest, WithoutAMenuBarNothingIsFoundAndTheActionStillGoesOut) {
  // Detaching the bar from the application leaves the bar itself intact, so Item still finds items
  // in it.
  App().MenuBar(nullptr);
  ScriptedResponder responder;
  responder.Implements({"undo:"});
  Chain({&responder});
  EXPECT_EQ(CocoaMenuProbe::GetParentOf(&Item("EditUndo")), nullptr);
  EXPECT_TRUE(Cocoa("EditUndo").Event_Action());
  EXPECT_EQ(cocoa::AsId(responder.Received().at(0).args.at(0)), nullptr);
  Cocoa("EditUndo").Event_EnableMenu();
  // Enabled, as in the NoValidation row: the responder implements undo: and has no validation.
  EXPECT_TRUE(Cocoa("EditUndo").Enabled());
}

}  // namespace
}  // namespace nolv::testing
