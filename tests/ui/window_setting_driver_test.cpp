// The settings window in the running program, driven as a user would: the Preferences item, the
// controls, Save and Cancel; the preferences file read back from disk and the hotkey checked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "hotkey/hotkey.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_hotkeys.h"
#include "platform/headless/hotkey_driver.h"
#include "platform/window_fixture.h"
#include "support/test_environment.h"
#include "support/key_codes.h"
#include "support/prefs_file.h"

namespace nolv::testing {
namespace {

constexpr const char* kTitle = "Nolv - Preferences";

class SettingsRoundTrip : public ::testing::Test {
 protected:
  static std::filesystem::path PrefsFile() { return PrefsFileOf("Nolv"); }
  static void WritePrefs(const std::string& text) { WritePrefsFileOf("Nolv", text); }
  static std::optional<std::string> ReadPrefs() { return ReadPrefsFileOf("Nolv"); }
  static nlohmann::json PrefsJSON() { return nlohmann::json::parse(ReadPrefs().value_or("null")); }

  // Chooses Preferences... and answers the settings window's native side.
  static headless::HeadlessWindow& ChoosePreferences(headless::Driver& d) {
    EXPECT_TRUE(d.ChooseMenuItem("FilePreferences"));
    d.RunUntilIdle();
    headless::HeadlessWindow* window = HeadlessWindowService().Find(kTitle);
    if (window == nullptr) throw std::runtime_error("no settings window");
    return *window;
  }
  // Presses the combination; answers how many registrations took the press.
  static int Press(int keyCode, int mask) { return headless::PressHotkey(keyCode, mask); }

  headless::Driver driver{&nolv::main};
};

TEST_F(SettingsRoundTrip, SaveWritesTheFileAndMovesTheHotkey) {
  WritePrefs(R"({"IsWarning": true, "FKey": "F14", "Modifiers": "command"})");
  const int status = driver.Launch({}, [&](headless::Driver& d) {
    headless::HeadlessWindow& window = ChoosePreferences(d);
    EXPECT_TRUE(window.Frontmost());
    ASSERT_TRUE(window.Tick("CheckBox_shift", true));
    ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 7));
    ASSERT_TRUE(window.Tick("CheckBox_Warning", false));
    ASSERT_TRUE(window.Press("PushButton1"));
    d.RunUntilIdle();

    EXPECT_TRUE(window.Closed());
    EXPECT_EQ(PrefsJSON(),
              (nlohmann::json{{"IsWarning", false}, {"FKey", "F8"}, {"Modifiers", "command,shift"}}));
    EXPECT_EQ(headless::Hotkeys().Live().size(), 1u);
    EXPECT_EQ(Press(kF8, kCommand + kShift), 1) << "the new hotkey answers";
    EXPECT_EQ(Press(kF14, kCommand), 0) << "the old one is gone";
  });
  EXPECT_EQ(status, 0);
  // The file outlives the run, written in the indented form.
  EXPECT_NE(ReadPrefs()->find('\n'), std::string::npos);
}

TEST_F(SettingsRoundTrip, CancelLeavesFileAndHotkeyAlone) {
  const std::string file = R"({"IsWarning": false, "FKey": "F3", "Modifiers": "option,control"})";
  WritePrefs(file);
  driver.Launch({}, [&](headless::Driver& d) {
    headless::HeadlessWindow& window = ChoosePreferences(d);
    ASSERT_TRUE(window.Tick("CheckBox_option", false));
    ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 0));
    ASSERT_TRUE(window.Press("PushButton2"));
    d.RunUntilIdle();
    EXPECT_TRUE(window.Closed());
    EXPECT_EQ(Press(kF3, kOption + kControl), 1);

    headless::HeadlessWindow& again = ChoosePreferences(d);
    EXPECT_NE(&again, &window);
    EXPECT_EQ(again.Control("CheckBox_option")->visualState, platform::kChecked);
    EXPECT_EQ(again.Control("PopupMenuFkey")->listIndex, 2);
  });
  EXPECT_EQ(ReadPrefs(), file);
}

TEST_F(SettingsRoundTrip, ChoosingPreferencesTwiceKeepsOneWindow) {
  driver.Launch({}, [&](headless::Driver& d) {
    headless::HeadlessWindow& first = ChoosePreferences(d);
    ASSERT_TRUE(first.Tick("CheckBox_control", true));
    const int shown = first.ShowCount();
    headless::HeadlessWindow& second = ChoosePreferences(d);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(HeadlessWindowService().OpenCount(kTitle), 1);
    EXPECT_EQ(first.ShowCount(), shown + 1);
    EXPECT_TRUE(first.Frontmost());
    EXPECT_EQ(first.Control("CheckBox_control")->visualState, platform::kChecked) << "not refilled";
  });
  EXPECT_FALSE(ReadPrefs().has_value()) << "nothing saved, nothing written";
}

// A hand-edited file whose settings name no row or box: the window opens on them and a Save writes
// well-formed values.
TEST_F(SettingsRoundTrip, HandEditedFileOpensAndSavesCleanly) {
  WritePrefs(R"({"IsWarning": false, "FKey": "FF3", "Modifiers": "Command, shift,,option"})");
  driver.Launch({}, [&](headless::Driver& d) {
    headless::HeadlessWindow& window = ChoosePreferences(d);
    EXPECT_EQ(window.Control("PopupMenuFkey")->listIndex, -1);
    EXPECT_EQ(window.Control("CheckBox_command")->visualState, platform::kUnchecked);
    EXPECT_EQ(window.Control("CheckBox_shift")->visualState, platform::kUnchecked);
    EXPECT_EQ(window.Control("CheckBox_option")->visualState, platform::kChecked);
    ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 4));
    ASSERT_TRUE(window.Press("PushButton1"));
    d.RunUntilIdle();
    EXPECT_TRUE(window.Closed());
  });
  EXPECT_EQ(PrefsJSON(), (nlohmann::json{{"IsWarning", false}, {"FKey", "F5"}, {"Modifiers", "option"}}));
}

// A stored name that is no function key registers no hotkey (not the A key); Nolv runs on, and a
// key chosen in the settings window is registered.
TEST_F(SettingsRoundTrip, AKeyChosenAfterAnUnknownStoredNameIsRegistered) {
  WritePrefs(R"({"IsWarning": true, "FKey": "f13", "Modifiers": "command"})");
  ::testing::internal::CaptureStderr();
  const int status = driver.Launch({}, [&](headless::Driver& d) {
    EXPECT_TRUE(headless::Hotkeys().Live().empty());
    EXPECT_EQ(Press(0, kCommand), 0) << "not the A key";
    headless::HeadlessWindow& window = ChoosePreferences(d);
    EXPECT_EQ(window.Control("PopupMenuFkey")->listIndex, -1);
    ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 12));
    ASSERT_TRUE(window.Press("PushButton1"));
    d.RunUntilIdle();
    EXPECT_TRUE(window.Closed());
    EXPECT_EQ(headless::Hotkeys().Live(),
              (std::vector<headless::HeadlessHotkeys::Combination>{{kF13, kCommand, false}}));
    EXPECT_EQ(Press(kF13, kCommand), 1);
  });
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_NE(err.find("\"f13\" names no function key"), std::string::npos) << err;
  EXPECT_EQ(PrefsJSON()["FKey"], "F13");
}

// A file holding JSON that is no object: Nolv starts on the defaults, and Save replaces the file by
// the settings, moves the hotkey and closes the window, as any Save does.
TEST_F(SettingsRoundTrip, SaveReplacesAFileThatHoldsNoObject) {
  WritePrefs("[1, 2]");
  driver.Launch({}, [&](headless::Driver& d) {
    EXPECT_EQ(headless::Hotkeys().Live(),
              (std::vector<headless::HeadlessHotkeys::Combination>{{kF14, kCommand, false}}));
    headless::HeadlessWindow& window = ChoosePreferences(d);
    ASSERT_TRUE(window.Tick("CheckBox_shift", true));
    ASSERT_TRUE(window.Press("PushButton1"));
    d.RunUntilIdle();
    EXPECT_TRUE(d.MessageBoxes().empty());
    EXPECT_TRUE(window.Closed());
    EXPECT_EQ(PrefsJSON(),
              (nlohmann::json{{"IsWarning", true}, {"FKey", "F14"}, {"Modifiers", "command,shift"}}));
    EXPECT_EQ(Press(kF14, kCommand + kShift), 1);
  });
}

}  // namespace
}  // namespace nolv::testing
