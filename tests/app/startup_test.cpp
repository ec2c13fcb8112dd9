#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app_fixture.h"
#include "menus/main_menu_bar.h"
#include "platform/framework/application_menu_item.h"
#include "platform/framework/framework_startup.h"
#include "platform/framework/runtime.h"
#include "platform/headless/headless_hotkeys.h"
#include "platform/headless/headless_menus.h"
#include "platform/headless/hotkey_driver.h"
#include "preferences/preferences.h"

namespace nolv::testing {
namespace {

constexpr int kF14 = 107;  // macOS virtual key codes
constexpr int kF3 = 99;
constexpr int kF5 = 96;
constexpr int kCommand = 256;  // Carbon masks
constexpr int kOption = 2048;

struct LiveSettings {
  bool isWarning;
  std::string fKey;
  std::vector<std::string> modifiers;
};

struct PrefsCase {
  const char* what;
  const char* fileText;  // nullptr: no file
  LiveSettings expected;
  int keyCode;
  int modifierMask;
};

// Valid JSON naming F3, but beyond 1 MiB: no settings file of ours, so it is not read.
const std::string kOversized = std::string(2 * 1024 * 1024, ' ') + R"({"FKey": "F3"})";

class StartupPrefsTest : public AppTest, public ::testing::WithParamInterface<PrefsCase> {};

TEST_P(StartupPrefsTest, FillsLiveSettingsAndRegistersHotkeyWithoutTouchingTheFile) {
  const PrefsCase& c = GetParam();
  if (c.fileText != nullptr) WritePrefs(c.fileText);
  const auto before = ReadPrefs();

  LiveSettings seen{};
  std::vector<headless::HeadlessHotkeys::Combination> live;
  const int status = driver.Launch({}, [&](headless::Driver&) {
    seen = {App().IsWarning, App().FKey, App().Modifiers};
    live = headless::Hotkeys().Live();
  });

  EXPECT_EQ(status, 0);
  EXPECT_EQ(seen.isWarning, c.expected.isWarning);
  EXPECT_EQ(seen.fKey, c.expected.fKey);
  EXPECT_EQ(seen.modifiers, c.expected.modifiers);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].keyCode, c.keyCode);
  EXPECT_EQ(live[0].modifiers, c.modifierMask);
  // Start-up never writes: no file stays no file, a broken one stays as it was.
  EXPECT_EQ(ReadPrefs(), before);
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupPrefsTest,
    ::testing::Values(
        PrefsCase{"NoFile", nullptr, {true, "F14", {"command"}}, kF14, kCommand},
        PrefsCase{"AllKeys",
                  R"({"IsWarning": false, "FKey": "F3", "Modifiers": "command,option"})",
                  {false, "F3", {"command", "option"}},
                  kF3,
                  kCommand + kOption},
        PrefsCase{"OnlyFKey", R"({"FKey": "F5"})", {true, "F5", {"command"}}, kF5, kCommand},
        PrefsCase{"EmptyObject", "{}", {true, "F14", {"command"}}, kF14, kCommand},
        PrefsCase{"InvalidJson", "{\"FKey\": \"F3\",", {true, "F14", {"command"}}, kF14, kCommand},
        PrefsCase{"LargerThanOneMiB", kOversized.c_str(), {true, "F14", {"command"}}, kF14, kCommand},
        // The blank is kept, so " option" names no modifier.
        PrefsCase{"BlankAfterComma",
                  R"({"Modifiers": "command, option"})",
                  {true, "F14", {"command", " option"}},
                  kF14,
                  kCommand}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(AppTest, CommandKeyHeldDeletesTheFileAndTakesTheDefaults) {
  WritePrefs(R"({"IsWarning": false, "FKey": "F3", "Modifiers": "option"})");
  LiveSettings seen{};
  const int status =
      driver.Launch(headless::LaunchOptions().CommandKeyDown(), [&](headless::Driver&) {
        seen = {App().IsWarning, App().FKey, App().Modifiers};
      });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(seen.isWarning);
  EXPECT_EQ(seen.fKey, "F14");
  EXPECT_EQ(seen.modifiers, std::vector<std::string>{"command"});
  EXPECT_FALSE(ReadPrefs().has_value());
}

TEST_F(AppTest, CommandKeyPressedOnlyAfterOpenLeavesTheFileAlone) {
  const std::string text = R"({"FKey": "F3"})";
  WritePrefs(text);
  driver.Launch({}, [&](headless::Driver& d) {
    d.SetCommandKeyDown(true);
    EXPECT_EQ(App().FKey, "F3");
  });
  EXPECT_EQ(ReadPrefs(), text);
}

TEST_F(AppTest, PreferencesAreNamedAfterTheExecutable) {
  WritePrefs(R"({"FKey": "F3"})", "Renamed");
  driver.Launch(headless::LaunchOptions().Named("Renamed"), [&](headless::Driver&) {
    EXPECT_EQ(App().ExecutableFile().Name(), "Renamed");
    EXPECT_EQ(App().FKey, "F3");
  });
}

TEST_F(AppTest, MenuBarAndHandlersStandBeforeOpenTheHotkeyOnlyAfter) {
  // A preferences "file" that cannot be read ends Open at loading: whatever stands then was made
  // before Open, and nothing after that step has run.
  std::filesystem::create_directories(PrefsFile());
  bool ran = false;
  const int status = driver.Launch({}, [&](headless::Driver& d) {
    ran = true;
    class App& app = App();
    EXPECT_EQ(app.MenuBar(), &MainMenuBar());
    EXPECT_TRUE(app.HasMenuHandler("AppAbout"));
    EXPECT_TRUE(app.HasMenuHandler("FilePreferences"));
    EXPECT_EQ(d.Backend().MenusControl().MainMenu(), MainMenuBar().NativeMenu());
    // The About item was retitled (step 2) before loading failed (step 5).
    EXPECT_EQ(AppAbout().Text(), "About Nolv");
    // The live settings keep their values at creation, and no hotkey is registered.
    EXPECT_FALSE(app.IsWarning);
    EXPECT_EQ(app.FKey, "");
    EXPECT_TRUE(app.Modifiers.empty());
    EXPECT_TRUE(headless::Hotkeys().Live().empty());
    // The failure went to the default handling, and the application runs on.
    ASSERT_EQ(d.MessageBoxes().size(), 1u);
    EXPECT_NE(d.MessageBoxes()[0].find("IOException"), std::string::npos) << d.MessageBoxes()[0];
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(status, 0);
}

TEST_F(AppTest, VersionDataAndStartupSwitches) {
  driver.Launch({}, [&](headless::Driver&) {
    const framework::VersionData& v = App().Version();
    EXPECT_EQ(v.MajorVersion, 4);
    EXPECT_EQ(v.MinorVersion, 4);
    EXPECT_EQ(v.BugVersion, 0);
    EXPECT_EQ(v.NonReleaseVersion, 13);
    EXPECT_EQ(v.StageCode, 0);
    EXPECT_EQ(v.ShortVersion, "4.4.0");
    EXPECT_EQ(v.PackageInfo, "");
    EXPECT_TRUE(framework::Application::SupportsHiDPI());
    EXPECT_TRUE(framework::DesktopApplication::DarkModeSupportEnabled());
    EXPECT_TRUE(App::IsEventImplemented("Open"));
    EXPECT_FALSE(App::IsEventImplemented("UnhandledException"));
  });
}

TEST_F(AppTest, RunsAgainInTheSameProcessFromAFreshState) {
  WritePrefs(R"({"FKey": "F3"})");
  driver.Launch({}, [&](headless::Driver&) { EXPECT_EQ(App().FKey, "F3"); });
  // Everything of the first run is gone: the application object and its registration.
  EXPECT_EQ(framework::_GetAppObject(), nullptr);
  EXPECT_TRUE(headless::Hotkeys().Live().empty());
  EXPECT_FALSE(MainMenuBarExists());

  std::filesystem::remove(PrefsFile());
  driver.Launch({}, [&](headless::Driver&) {
    EXPECT_EQ(App().FKey, "F14");
    EXPECT_EQ(headless::Hotkeys().Live().size(), 1u);
  });
}

// A plug-in binding that fails on demand makes the early start-up fail.
bool& FailPluginBinding() {
  static bool fail = false;
  return fail;
}

TEST_F(AppTest, AnExceptionEscapingStartupEndsTheProcessWithAFailure) {
  static const bool registered = [] {
    framework::AddPluginEntrypoint([] {
      if (FailPluginBinding()) throw framework::RuntimeException("plug-in set missing");
    });
    return true;
  }();
  (void)registered;
  FailPluginBinding() = true;
  bool scriptRan = false;
  ::testing::internal::CaptureStderr();
  const int status = driver.Launch({}, [&](headless::Driver&) { scriptRan = true; });
  const std::string err = ::testing::internal::GetCapturedStderr();
  FailPluginBinding() = false;

  EXPECT_NE(status, 0);
  EXPECT_FALSE(scriptRan);
  EXPECT_NE(err.find("plug-in set missing"), std::string::npos) << err;
  EXPECT_EQ(framework::_GetAppObject(), nullptr);

  // The next start in the same process is whole again.
  EXPECT_EQ(driver.Launch({}, [&](headless::Driver&) { scriptRan = true; }), 0);
  EXPECT_TRUE(scriptRan);
}

}  // namespace
}  // namespace nolv::testing
