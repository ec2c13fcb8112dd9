// Opening the settings window fills its controls from the live settings in App, including settings
// a hand-edited preferences file left there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/settings_fixture.h"

namespace nolv::testing {
namespace {

TEST_F(SettingsTest, OpeningShowsTheLiveSettings) {
  App().Modifiers = {"command"};
  App().FKey = "F14";
  App().IsWarning = true;
  headless::HeadlessWindow& window = Open();
  EXPECT_EQ(Ticked(window), std::vector<std::string>{"command"});
  EXPECT_EQ(Row(window), 13);
  EXPECT_TRUE(Warning(window));
}

TEST_F(SettingsTest, ModifierNamesTickTheirBoxes) {
  struct Case {
    std::vector<std::string> modifiers;
    std::vector<std::string> ticked;  // in the order command, option, control, shift
  };
  const Case cases[] = {
      {{}, {}},
      {{"shift", "command", "shift", "alt", ""}, {"command", "shift"}},
      {{"control", "option", "shift", "command"}, {"command", "option", "control", "shift"}},
      // Names are compared exactly, as the hotkey compares them: these register no modifier either.
      {{"Command", " command", "command ", "SHIFT", "opt"}, {}},
  };
  for (const Case& c : cases) {
    ResetPlatform();
    Start(c.modifiers);
    EXPECT_EQ(Ticked(Open()), c.ticked) << ::testing::PrintToString(c.modifiers);
  }
}

TEST_F(SettingsTest, FunctionKeyChoosesItsRow) {
  struct Case {
    const char* fkey;
    int row;  // -1: no row selected
  };
  const Case cases[] = {
      {"F1", 0},   {"F19", 18},  {"F14", 13},
      {"F20", -1},   // one past the last row: the pop-up selects nothing rather than a wrong key
      {"F0", -1},  {"F", -1},    {"", -1},
      {"FF3", -1},   // only the first F goes; "F3" does not begin with a number
      {"F2x", 1},  {"F1.9", 0},  {"G5", -1},  {"f14", -1},
      {"F 14", 13},  // Val skips leading blanks
      {"F-5", -1}, {"F1e400", -1}, {"F99999999999", -1}, {"F-99999999999", -1},
  };
  for (const Case& c : cases) {
    ResetPlatform();
    Start({"command"}, c.fkey);
    EXPECT_EQ(Row(Open()), c.row) << "FKey \"" << c.fkey << "\"";
  }
}

TEST_F(SettingsTest, WarningBoxFollowsIsWarning) {
  for (bool warning : {true, false}) {
    ResetPlatform();
    Start({"command"}, "F14", warning);
    EXPECT_EQ(Warning(Open()), warning);
  }
}

TEST_F(SettingsTest, OpeningKeepsTheWindowInsideItsScreen) {
  HeadlessWindowService().PlaceNextWindow({1300, 0, 300, 306});
  headless::HeadlessWindow& window = Open();
  EXPECT_EQ(window.Frame().left, 1140);
  EXPECT_EQ(window.Frame().top, 25);
  EXPECT_EQ(window.Frame().width, 300);
  EXPECT_EQ(window.Frame().height, 306);
}

// Settings from a hand-edited file reach App unchanged at start-up; the window must open on them
// and a Save must then write well-formed values, keeping a function key that no row shows.
TEST_F(SettingsTest, HandEditedSettingsOpenAndSaveCleanly) {
  struct Case {
    std::vector<std::string> modifiers;
    const char* fkey;
    std::vector<std::string> ticked;
    int row;
    const char* savedModifiers;
    const char* savedFKey;
  };
  const Case cases[] = {
      // No row is chosen: the key stays the user's.
      {{"command"}, "F20", {"command"}, -1, "command", "F20"},
      {{"command"}, "FF3", {"command"}, -1, "command", "FF3"},
      {{"command"}, "G5", {"command"}, -1, "command", "G5"},
      {{"command"}, "F1.9", {"command"}, 0, "command", "F1"},
      {{" shift", "Option", "control"}, "F3", {"control"}, 2, "control", "F3"},
      {{""}, "F12", {}, 11, "", "F12"},
  };
  for (const Case& c : cases) {
    ResetPlatform();
    Start(c.modifiers, c.fkey);
    SCOPED_TRACE(c.fkey);
    headless::HeadlessWindow& window = Open();
    EXPECT_EQ(Ticked(window), c.ticked);
    EXPECT_EQ(Row(window), c.row);
    ASSERT_TRUE(window.Press("PushButton1"));
    EXPECT_TRUE(window.Closed());
    const nlohmann::json saved = FileJSON();
    EXPECT_EQ(saved["Modifiers"], c.savedModifiers);
    EXPECT_EQ(saved["FKey"], c.savedFKey);
    EXPECT_EQ(saved["IsWarning"], true);
  }
}

}  // namespace
}  // namespace nolv::testing
