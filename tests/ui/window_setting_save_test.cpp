// Save and Cancel: what reaches App, the preferences store, the file on disk and the hotkey.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "platform/framework/exceptions.h"
#include "platform/framework/push_button.h"
#include "platform/framework/text.h"
#include "ui/settings_fixture.h"
#include "support/file_size_limit.h"
#include "support/without_root_rights.h"

namespace nolv::testing {
namespace {

using Combination = headless::HeadlessHotkeys::Combination;

TEST_F(SettingsTest, SaveMakesTheChoicesLiveStoresThemAndRegistersTheHotkey) {
  headless::HeadlessWindow& window = Open();
  ASSERT_TRUE(window.Tick("CheckBox_command", false));
  ASSERT_TRUE(window.Tick("CheckBox_option", true));
  ASSERT_TRUE(window.Tick("CheckBox_control", true));
  ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 6));
  ASSERT_TRUE(window.Tick("CheckBox_Warning", false));
  ASSERT_TRUE(window.Press("PushButton1"));

  EXPECT_EQ(App().Modifiers, (std::vector<std::string>{"option", "control"}));
  EXPECT_EQ(App().FKey, "F7");
  EXPECT_FALSE(App().IsWarning);
  EXPECT_EQ(Preferences::Prefs->Get("FKey").StringValue(), "F7");

  const nlohmann::json saved = FileJSON();
  EXPECT_EQ(saved, (nlohmann::json{{"Modifiers", "option,control"}, {"FKey", "F7"}, {"IsWarning", false}}));
  EXPECT_EQ(Hotkeys().Live(), Only(kF7, kOption + kControl));
  EXPECT_TRUE(window.Closed());
  EXPECT_EQ(HeadlessWindowService().OpenCount(kSettingsTitle), 0);
}

TEST_F(SettingsTest, SavedModifiersFollowAFixedOrder) {
  struct Case {
    std::vector<std::string> tick;  // in the order the user ticks them
    std::string stored;
    int mask;
  };
  const Case cases[] = {
      {{"control", "option", "shift", "command"}, "command,shift,option,control", 6912},
      {{"option", "command"}, "command,option", kCommand + kOption},
      {{}, "", 0},
  };
  for (const Case& c : cases) {
    ResetPlatform();
    Start({});
    headless::HeadlessWindow& window = Open();
    for (const std::string& name : c.tick) ASSERT_TRUE(window.Tick("CheckBox_" + name, true));
    ASSERT_TRUE(window.Press("PushButton1"));
    EXPECT_EQ(FileJSON()["Modifiers"], c.stored);
    EXPECT_EQ(framework::Join(App().Modifiers, ","), c.stored);
    EXPECT_EQ(Hotkeys().Live(), Only(kF14, c.mask));
  }
}

TEST_F(SettingsTest, SavedFunctionKeyIsTheRowPlusOne) {
  struct Case {
    const char* fkey;  // what App holds when the window opens
    int choose;        // -1: leave the pop-up as it opened
    const char* stored;
    int keyCode;       // registered after the Save; -1: none
  };
  // A name that selects no row (a hand-edited "F20") is kept when the user chooses none.
  const Case cases[] = {{"F14", 18, "F19", 80}, {"F14", 0, "F1", 122}, {"F14", -1, "F14", kF14},
                        {"F0", -1, "F0", -1},   {"F20", -1, "F20", 90}, {"F20", 2, "F3", kF3},
                        {"f13", 12, "F13", kF13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fkey);
    ResetPlatform();
    Start({"command"}, c.fkey);
    headless::HeadlessWindow& window = Open();
    if (c.choose >= 0) {
      ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", c.choose));
    }
    ASSERT_TRUE(window.Press("PushButton1"));
    EXPECT_EQ(App().FKey, c.stored);
    EXPECT_EQ(FileJSON()["FKey"], c.stored);
    EXPECT_EQ(Hotkeys().Live(), c.keyCode < 0 ? std::vector<Combination>{} : Only(c.keyCode, kCommand));
  }
}

TEST_F(SettingsTest, SaveWithoutChangesStillWritesAndRegistersAgain) {
  ASSERT_FALSE(ReadFile().has_value()) << "start-up writes no file";
  const std::size_t logged = Hotkeys().Log().size();
  ASSERT_TRUE(Open().Press("PushButton1"));
  EXPECT_EQ(FileJSON(), (nlohmann::json{{"Modifiers", "command"}, {"FKey", "F14"}, {"IsWarning", true}}));
  ASSERT_EQ(Hotkeys().Log().size(), logged + 2);
  EXPECT_EQ(Hotkeys().Log()[logged].change, headless::HeadlessHotkeys::Change::Released);
  EXPECT_EQ(Hotkeys().Log()[logged + 1].change, headless::HeadlessHotkeys::Change::Registered);
  EXPECT_EQ(Hotkeys().Live(), Only(kF14, kCommand));
}

TEST_F(SettingsTest, CancelChangesNothing) {
  WriteFile(R"({"IsWarning": true, "FKey": "F3", "Modifiers": "shift"})");
  ResetPlatform();
  Start({"shift"}, "F3", true);
  const std::string before = *ReadFile();
  const auto live = Hotkeys().Live();
  const std::size_t logged = Hotkeys().Log().size();

  headless::HeadlessWindow& window = Open();
  ASSERT_TRUE(window.Tick("CheckBox_command", true));
  ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 0));
  ASSERT_TRUE(window.Tick("CheckBox_Warning", false));
  ASSERT_TRUE(window.Press("PushButton2"));

  EXPECT_TRUE(window.Closed());
  EXPECT_EQ(App().Modifiers, std::vector<std::string>{"shift"});
  EXPECT_EQ(App().FKey, "F3");
  EXPECT_TRUE(App().IsWarning);
  EXPECT_EQ(*ReadFile(), before);
  EXPECT_EQ(Hotkeys().Live(), live);
  EXPECT_EQ(Hotkeys().Log().size(), logged);

  headless::HeadlessWindow& again = Open();
  EXPECT_EQ(Ticked(again), std::vector<std::string>{"shift"});
  EXPECT_EQ(Row(again), 2);
  EXPECT_TRUE(Warning(again));
}

TEST_F(SettingsTest, ReturnSavesAndEscapeCancels) {
  headless::HeadlessWindow& first = Open();
  ASSERT_TRUE(first.Tick("CheckBox_shift", true));
  ASSERT_TRUE(first.PressEscape());
  EXPECT_EQ(App().Modifiers, std::vector<std::string>{"command"});
  headless::HeadlessWindow& second = Open();
  ASSERT_TRUE(second.Tick("CheckBox_shift", true));
  ASSERT_TRUE(second.PressReturn());
  EXPECT_EQ(App().Modifiers, (std::vector<std::string>{"command", "shift"}));
}

// A hand-edited file holding JSON that is no object gives the defaults at start-up; Save replaces it
// by the three settings and does all that a Save does, every time.
TEST_F(SettingsTest, SaveReplacesAFileThatHoldsNoObject) {
  for (const char* text : {"[1,2]", "14", "\"x\"", "null"}) {
    SCOPED_TRACE(text);
    ResetPlatform();
    Start({"command"}, "F14", true, text);
    headless::HeadlessWindow& window = Open();
    ASSERT_TRUE(window.Tick("CheckBox_shift", true));
    ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 4));
    ASSERT_TRUE(window.Tick("CheckBox_Warning", false));
    ASSERT_TRUE(window.Press("PushButton1"));

    EXPECT_TRUE(window.Closed());
    EXPECT_EQ(App().Modifiers, (std::vector<std::string>{"command", "shift"}));
    EXPECT_EQ(App().FKey, "F5");
    EXPECT_FALSE(App().IsWarning);
    EXPECT_EQ(FileJSON(),
              (nlohmann::json{{"Modifiers", "command,shift"}, {"FKey", "F5"}, {"IsWarning", false}}));
    EXPECT_EQ(Hotkeys().Live(), Only(kF5, kCommand + kShift));

    headless::HeadlessWindow& again = Open();
    ASSERT_TRUE(again.Tick("CheckBox_command", false));
    ASSERT_TRUE(again.Press("PushButton1"));
    EXPECT_TRUE(again.Closed());
    EXPECT_EQ(FileJSON(),
              (nlohmann::json{{"Modifiers", "shift"}, {"FKey", "F5"}, {"IsWarning", false}}));
    EXPECT_EQ(Hotkeys().Live(), Only(kF5, kShift));
  }
}

TEST_F(SettingsTest, SaveWithoutAStoreStopsAfterTheModifiers) {
  headless::HeadlessWindow& window = Open();
  ASSERT_TRUE(window.Tick("CheckBox_shift", true));
  ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 0));
  Preferences::Prefs.reset();
  auto& save = dynamic_cast<framework::PushButton&>(*nolv::WindowSetting().ControlNamed("PushButton1"));
  EXPECT_THROW(nolv::WindowSetting().PushButton1_Action(save), framework::NilObjectException);
  EXPECT_EQ(App().Modifiers, (std::vector<std::string>{"command", "shift"}));
  EXPECT_EQ(App().FKey, "F14");
  EXPECT_FALSE(window.Closed());
  EXPECT_EQ(Hotkeys().Live(), Only(kF14, kCommand));

  // Pressed by the user, the failure goes to the unhandled-exception handling; the window stays.
  ASSERT_TRUE(window.Press("PushButton1"));
  EXPECT_FALSE(window.Closed());
}

// The file cannot be written: the new settings are live all the same and the window closes; the
// file keeps what it held.
TEST_F(SettingsTest, SaveWhenTheFolderIsGone) {
  std::filesystem::remove_all(PrefsPath().parent_path());
  headless::HeadlessWindow& window = Open();
  ASSERT_TRUE(window.Tick("CheckBox_option", true));
  ASSERT_TRUE(window.Press("PushButton1"));
  EXPECT_TRUE(window.Closed());
  EXPECT_EQ(App().Modifiers, (std::vector<std::string>{"command", "option"}));
  EXPECT_EQ(Hotkeys().Live(), Only(kF14, kCommand + kOption));
  EXPECT_FALSE(std::filesystem::exists(PrefsPath().parent_path())) << "Save creates no folder";
}

TEST_F(SettingsTest, SaveThatCannotWriteKeepsTheOldFileWhole) {
  const std::string old = R"({"IsWarning": false, "FKey": "F9", "Modifiers": "control"})";
  WriteFile(old);
  ResetPlatform();
  Start({"control"}, "F9", false);
  headless::HeadlessWindow& window = Open();
  ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 1));

  // A file-size limit of a few bytes makes every write fail, for root as well.
  bool pressed = false;
  {
    nolv::testing::FileSizeLimit limit(8);
    pressed = window.Press("PushButton1");
  }

  ASSERT_TRUE(pressed);
  EXPECT_TRUE(window.Closed());
  EXPECT_EQ(App().FKey, "F2");
  EXPECT_EQ(Hotkeys().Live(), Only(kF2, kControl));
  EXPECT_EQ(*ReadFile(), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PrefsPath().parent_path()), {}), 1)
      << "no temporary left beside the file";
}

// A preferences file beyond 1 MiB is not read, so Nolv does not know what it holds: whether it was
// that large at start or grew past the bound while Nolv ran, no Save replaces it. Each Save says so
// in one line and makes the choices live all the same, as a Save that cannot write does.
TEST_F(SettingsTest, SaveLeavesAFileTooLargeToReadWhole) {
  // Valid objects, holding a member besides the settings that a replacing Save would drop.
  const std::string small = R"({"FKey": "F9", "Note": "keep"})";
  const std::string large = R"({"FKey": "F9", "Note": ")" + std::string(1024 * 1024, 'x') + R"("})";
  struct Case {
    const char* label;
    const std::string& atStart;  // the file when Nolv starts
    const std::string& atSave;   // the file when the user saves
  };
  const Case cases[] = {{"larger than 1 MiB at start", large, large},
                        {"grown past 1 MiB after start", small, large}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ResetPlatform();
    ::testing::internal::CaptureStderr();
    Start({"command"}, "F14", true, c.atStart);
    ::testing::internal::GetCapturedStderr();
    WriteFile(c.atSave);

    // A second Save, from a window opened again, leaves the file as the first one did.
    for (const auto& [row, fkey, key] : {std::tuple{4, "F5", kF5}, std::tuple{6, "F7", kF7}}) {
      const std::size_t logged = Hotkeys().Log().size();
      headless::HeadlessWindow& window = Open();
      ASSERT_TRUE(window.Tick("CheckBox_option", true));
      ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", row));
      ASSERT_TRUE(window.Tick("CheckBox_Warning", false));
      ::testing::internal::CaptureStderr();
      const bool pressed = window.Press("PushButton1");
      const std::string said = ::testing::internal::GetCapturedStderr();

      ASSERT_TRUE(pressed);
      EXPECT_TRUE(ReadFile() == c.atSave) << "the file is not left byte for byte";
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find("'" + PrefsPath().string() + "'"), std::string::npos) << said;
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PrefsPath().parent_path()), {}), 1)
          << "no temporary left beside the file";

      EXPECT_TRUE(window.Closed());
      EXPECT_EQ(App().Modifiers, (std::vector<std::string>{"command", "option"}));
      EXPECT_EQ(App().FKey, fkey);
      EXPECT_FALSE(App().IsWarning);
      EXPECT_EQ(Preferences::Prefs->Get("FKey").StringValue(), fkey);
      ASSERT_EQ(Hotkeys().Log().size(), logged + 2);
      EXPECT_EQ(Hotkeys().Log()[logged].change, headless::HeadlessHotkeys::Change::Released);
      EXPECT_EQ(Hotkeys().Log()[logged + 1].change, headless::HeadlessHotkeys::Change::Registered);
      EXPECT_EQ(Hotkeys().Live(), Only(key, kCommand + kOption));
    }
  }
}

TEST_F(SettingsTest, SaveIntoAReadOnlyFolderKeepsTheOldFileWhole) {
  const std::string old = R"({"IsWarning": true, "FKey": "F9", "Modifiers": "control"})";
  WriteFile(old);
  ResetPlatform();
  Start({"control"}, "F9", true);
  chmod(PrefsPath().parent_path().c_str(), 0555);
  headless::HeadlessWindow& window = Open();
  ASSERT_TRUE(window.Tick("CheckBox_shift", true));
  bool pressed = false;
  {
    WithoutRootRights user;
    pressed = window.Press("PushButton1");
  }
  ASSERT_TRUE(pressed);
  chmod(PrefsPath().parent_path().c_str(), 0755);
  EXPECT_TRUE(window.Closed());
  EXPECT_EQ(App().Modifiers, (std::vector<std::string>{"shift", "control"}));
  EXPECT_EQ(*ReadFile(), old);
}

}  // namespace
}  // namespace nolv::testing
