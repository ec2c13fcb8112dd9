// Presses as a user meets them: Nolv started on the headless backend, its settings from the
// preferences file (or the defaults), the hotkey pressed while it runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_application.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_gamma.h"
#include "platform/headless/headless_hotkeys.h"
#include "platform/headless/headless_pasteboard.h"
#include "platform/headless/hotkey_driver.h"
#include "support/test_environment.h"

namespace nolv::testing {
namespace {

using Combination = headless::HeadlessHotkeys::Combination;

// Writes the bytes exactly as given to the preferences file under the test home, creating its
// folders first, so that the next launch reads them.
void WritePrefs(const std::string& json) {
  const auto file = TestHome() / ".config" / "Nolv" / "Nolv.pref";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << json;
}

class LaunchedPressTest : public ::testing::Test {
 protected:
  // Each launch runs the program's own main on the headless backend; the script passed to Launch
  // runs while the program is up.
  headless::Driver driver{&nolv::main};
};

TEST_F(LaunchedPressTest, DefaultHotkeyNormalisesTheClipboard) {
  const int status = driver.Launch({}, [](headless::Driver&) {
    // 107 and 256 are F14 and the command mask, the defaults taken when no preferences file
    // exists.
    EXPECT_EQ(headless::Hotkeys().Live(), (std::vector<Combination>{{107, 256, false}}));
    headless::Pasteboard().PutText("Cafe\xCC\x81 A\xCC\x8A");
    ASSERT_EQ(headless::PressHotkey(107, 256), 1);
    EXPECT_EQ(headless::Pasteboard().Text(), "Caf\xC3\xA9 \xC3\x85");
    EXPECT_EQ(headless::Gamma().Intensity(0), 1000);
  });
  EXPECT_EQ(status, 0);
  // Checked after Launch returns, so the program must drop its hotkey registration on the way out.
  EXPECT_TRUE(headless::Hotkeys().Live().empty()) << "the registration ends with the program";
}

TEST_F(LaunchedPressTest, WarningBringsNolvToTheFrontBeforeTheAlert) {
  driver.Launch({}, [](headless::Driver& d) {
    int activationsAtAlert = -1;
    // Records how often the application had been activated at the moment the dialog is shown, so
    // the test can tell the activation came before the alert.
    d.AnswerDialogs([&](const headless::ShownDialog&) {
      activationsAtAlert = d.Backend().ApplicationControl().Activations();
      return platform::DialogAnswer::Action;
    });
    headless::Pasteboard().PutText("q\xCC\x81");
    headless::PressHotkey(107, 256);

    EXPECT_EQ(activationsAtAlert, 1);
    ASSERT_EQ(d.Dialogs().size(), 1u);
    EXPECT_EQ(d.Dialogs()[0].model.explanation, "\xE2\x80\xA2 Combining Character detected.");
    // With the warning on, the alert replaces the write and the clipboard keeps its bytes.
    EXPECT_EQ(headless::Pasteboard().Text(), "q\xCC\x81");
  });
}

TEST_F(LaunchedPressTest, NoAlertNoActivation) {
  driver.Launch({}, [](headless::Driver& d) {
    headless::Pasteboard().PutText("plain");
    headless::PressHotkey(107, 256);
    EXPECT_EQ(d.Backend().ApplicationControl().Activations(), 0);
    EXPECT_TRUE(d.Dialogs().empty());
  });
}

TEST_F(LaunchedPressTest, StoredSettingsChooseTheHotkeyAndTheWarning) {
  WritePrefs(R"({"IsWarning": false, "FKey": "F5", "Modifiers": "shift,control"})");
  driver.Launch({}, [](headless::Driver& d) {
    // F5 is key code 96; shift plus control is 512 + 4096 = 4608.
    EXPECT_EQ(headless::Hotkeys().Live(), (std::vector<Combination>{{96, 4608, false}}));
    headless::Pasteboard().PutText("q\xCC\x81\xEE\x80\x80");
    EXPECT_EQ(headless::PressHotkey(107, 256), 0) << "the default combination is not registered";
    ASSERT_EQ(headless::PressHotkey(96, 4608), 1);
    EXPECT_TRUE(d.Dialogs().empty());
    // With warnings off there is no alert; the press writes once, and the text goes back
    // unchanged.
    EXPECT_EQ(headless::Pasteboard().WriteCount(), 1);
    EXPECT_EQ(headless::Pasteboard().Text(), "q\xCC\x81\xEE\x80\x80");
  });
}

// A stored name that is no function key registers nothing (key code 0 would take the A key) and
// says so on stderr; Nolv runs on and nothing answers a press of that code.
TEST_F(LaunchedPressTest, UnknownStoredFunctionKeyRegistersNothing) {
  // F0 maps to key code 0 in the Fkey table, so nothing gets registered.
  WritePrefs(R"({"IsWarning": true, "FKey": "F0", "Modifiers": "hyper, command"})");
  ::testing::internal::CaptureStderr();
  const int status = driver.Launch({}, [](headless::Driver& d) {
    EXPECT_TRUE(headless::Hotkeys().Live().empty());
    EXPECT_TRUE(headless::Hotkeys().Log().empty());
    EXPECT_EQ(headless::PressHotkey(0, 0), 0);
    EXPECT_TRUE(d.MessageBoxes().empty());
  });
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  // The message must match byte for byte, newline included.
  EXPECT_EQ(err, "nolv: the hotkey is not registered: \"F0\" names no function key (F1 to F20).\n");
}

}  // namespace
}  // namespace nolv::testing
