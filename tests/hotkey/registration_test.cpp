/*
 * Tests how Hotkey::activate turns the app's FKey and Modifiers settings into one registration on
 * the headless hotkeys, and how deactivate and reactivating release it. activate reads the
 * settings each time it runs and releases any previous item before registering. When the name is
 * no function key, or the settings cannot be read, Hotkey::items ends up empty. The headless
 * hotkeys log every registration and release and report which combinations are live. As used here,
 * PressHotkey returns 1 when a registered item took the press and 0 when nothing did.
 */
#include <gtest/gtest.h>

#include "hotkey_fixture.h"
#include "platform/framework/exceptions.h"

namespace nolv::testing {
namespace {

using Change = headless::HeadlessHotkeys::Change;
using Combination = headless::HeadlessHotkeys::Combination;
using LogEntry = headless::HeadlessHotkeys::LogEntry;

using HotkeyRegistrationTest = HotkeyTest;

TEST_F(HotkeyRegistrationTest, DefaultsRegisterF14WithCommandNotExclusive) {
  Hotkey::activate();
  // A live combination is the key code, the modifier mask and the exclusive flag, and these are
  // the values the defaults give.
  EXPECT_EQ(Hotkeys().Live(), (std::vector<Combination>{{107, 256, false}}));
  ASSERT_EQ(Hotkey::items.size(), 1u);
  EXPECT_EQ(Hotkey::items[0]->hotkeyID, 100);
  EXPECT_EQ(Hotkey::items[0]->KeyCode(), 107);
  EXPECT_EQ(Hotkey::items[0]->Modifiers(), 256);
  EXPECT_FALSE(Hotkey::items[0]->Exclusive());
}

TEST_F(HotkeyRegistrationTest, SettingsAreReadWhenActivating) {
  struct Case {
    std::string fkey;
    std::vector<std::string> modifiers;
    Combination registered;
  };
  const Case cases[] = {
      {"F1", {"shift", "control"}, {122, 4608, false}},
      {"F20", {"option"}, {90, 2048, false}},
      // Unknown modifier names are no error: they add nothing.
      {"F3", {"hyper"}, {99, 0, false}},
      {"F4", {}, {118, 0, false}},
  };
  // Rows re-activate without deactivating, so activate itself must release the previous row's
  // registration for only the new one to be live.
  for (const auto& c : cases) {
    App().FKey = c.fkey;
    App().Modifiers = c.modifiers;
    Hotkey::activate();
    EXPECT_EQ(Hotkeys().Live(), std::vector<Combination>{c.registered}) << c.fkey;
  }
}

// Key code 0 is the A key: a name that is no function key must not take it. Nothing is registered,
// one line on stderr says why, and the next activate with a good name registers as usual.
TEST_F(HotkeyRegistrationTest, NameThatIsNoFunctionKeyRegistersNothing) {
  struct Case {
    std::string fkey;
    std::string reported;
  };
  // Rows cover lower case, out-of-range and missing numbers, empty, a missing F, a trailing space,
  // and control and quote characters. The report quotes the name with escapes, and the
  // 100-character name is cut to 40 characters followed by "...".
  const Case cases[] = {
      {"f13", "\"f13\""},
      {"F0", "\"F0\""},
      {"F21", "\"F21\""},
      {"", "\"\""},
      {"14", "\"14\""},
      {"F14 ", "\"F14 \""},
      {"a\nb\"", "\"a\\nb\\\"\""},
      {std::string(100, 'x'), "\"" + std::string(40, 'x') + "\"..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fkey);
    App().FKey = "F14";
    // Starting from a working F14 registration shows that a bad name also releases what was
    // registered before.
    Hotkey::activate();
    App().FKey = c.fkey;
    App().Modifiers = {};
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Hotkey::activate());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "nolv: the hotkey is not registered: " + c.reported +
                        " names no function key (F1 to F20).\n");
    EXPECT_TRUE(Hotkey::items.empty());
    EXPECT_TRUE(Hotkeys().Live().empty()) << "the previous registration has ended";
    EXPECT_EQ(Hotkeys().Log().back().change, Change::Released);
    // Key code 0 with no modifiers reaches nothing, so the bad name did not fall back to
    // registering key 0.
    EXPECT_EQ(headless::PressHotkey(0, 0), 0);
    // Fkey answers 0 for each of these names, the value activate must refuse to register.
    EXPECT_EQ(Hotkey::Fkey(c.fkey), 0);
  }
  App().FKey = "F3";
  Hotkey::activate();
  EXPECT_EQ(Hotkeys().Live(), (std::vector<Combination>{{99, 0, false}}));
}

TEST_F(HotkeyRegistrationTest, ReactivatingReleasesThePreviousItemBeforeRegisteringAgain) {
  Hotkey::activate();
  // The weak_ptr shows that reactivating frees the old item itself, not just its registration.
  const std::weak_ptr<Hotkey::item> first = Hotkey::items.at(0);
  Hotkey::activate();

  EXPECT_TRUE(first.expired());
  EXPECT_EQ(Hotkey::items.size(), 1u);
  const Combination f14{107, 256, false};
  EXPECT_EQ(Hotkeys().Log(), (std::vector<LogEntry>{{Change::Registered, f14},
                                                   {Change::Released, f14},
                                                   {Change::Registered, f14}}));
  EXPECT_EQ(headless::PressHotkey(kF14, kCommand), 1) << "one press, one action";
}

TEST_F(HotkeyRegistrationTest, ChangedSettingsTakeEffectOnlyAtTheNextActivate) {
  Hotkey::activate();
  App().FKey = "F5";
  // Changing FKey alone changes nothing live; only the deactivate and activate below register F5,
  // after which the F14 press reaches nothing.
  EXPECT_EQ(Hotkeys().Live(), (std::vector<Combination>{{107, 256, false}}));

  Hotkey::deactivate();
  Hotkey::activate();
  EXPECT_EQ(Hotkeys().Live(), (std::vector<Combination>{{96, 256, false}}));
  EXPECT_EQ(headless::PressHotkey(kF14, kCommand), 0);
}

TEST_F(HotkeyRegistrationTest, DeactivateWithNothingRegisteredDoesNothing) {
  EXPECT_NO_THROW(Hotkey::deactivate());
  EXPECT_NO_THROW(Hotkey::deactivate());
  EXPECT_TRUE(Hotkey::items.empty());
  // An empty log means deactivate with nothing registered made no release call.
  EXPECT_TRUE(Hotkeys().Log().empty());
}

TEST_F(HotkeyRegistrationTest, DeactivatedHotkeyNoLongerActs) {
  Pasteboard().PutText("abc");
  Hotkey::activate();
  Hotkey::deactivate();

  EXPECT_TRUE(Hotkeys().Live().empty());
  EXPECT_EQ(headless::PressHotkey(kF14, kCommand), 0);
  EXPECT_TRUE(Gamma().Fades().empty());
  EXPECT_TRUE(Pasteboard().Operations().empty());
}

TEST_F(HotkeyRegistrationTest, FailedActivateLeavesNothingRegistered) {
  Hotkey::activate();
  framework::_RuntimeRegisterAppObject(nullptr);  // settings cannot be read

  // With no app object the settings read throws NilObjectException, yet the earlier F14
  // registration is already gone, so a failed activate leaves no stale hotkey.
  EXPECT_THROW(Hotkey::activate(), framework::NilObjectException);
  EXPECT_TRUE(Hotkey::items.empty());
  EXPECT_TRUE(Hotkeys().Live().empty()) << "the previous registration has ended";
}

TEST_F(HotkeyRegistrationTest, CombinationHeldElsewhereIsNotRegisteredAndPressesDoNothing) {
  Hotkeys().Refuse(kF14, kCommand);
  EXPECT_NO_THROW(Hotkey::activate());
  EXPECT_TRUE(Hotkeys().Live().empty());
  // Refuse makes the headless registration fail for this combination. activate does not throw and
  // keeps the item, but with handle 0, so presses reach nothing.
  EXPECT_EQ(Hotkey::items.at(0)->Handle(), 0);
  EXPECT_EQ(headless::PressHotkey(kF14, kCommand), 0);
}

TEST_F(HotkeyRegistrationTest, PressOfAnotherCombinationDoesNothing) {
  Hotkey::activate();
  EXPECT_EQ(headless::PressHotkey(kF14, 0), 0);
  // An extra modifier bit or another key code does not match: a press must equal the registered
  // combination exactly.
  EXPECT_EQ(headless::PressHotkey(kF14, kCommand + 512), 0);
  EXPECT_EQ(headless::PressHotkey(105, kCommand), 0);
  EXPECT_TRUE(Gamma().Fades().empty());
}

TEST_F(HotkeyRegistrationTest, ItemReportsTheKeyDownEventOnly) {
  // A default-constructed item has hotkeyID 0 and answers only for the key-down event.
  Hotkey::item item;
  EXPECT_TRUE(item.IsEventImplemented("KeyDown"));
  EXPECT_FALSE(item.IsEventImplemented("KeyUp"));
  EXPECT_EQ(item.hotkeyID, 0);
}

}  // namespace
}  // namespace nolv::testing
