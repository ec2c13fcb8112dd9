#pragma once
// A started program without the event loop: the application object registered, the preferences
// store created and loaded, the hotkey registered, as start-up leaves them; and ways to reach the
// settings window, its controls and the preferences file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "hotkey/hotkey.h"
#include "platform/framework/runtime.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_hotkeys.h"
#include "platform/window_fixture.h"
#include "preferences/preferences.h"
#include "support/test_environment.h"
#include "support/key_codes.h"
#include "support/prefs_file.h"
#include "ui/window_setting.h"

namespace nolv::testing {

inline constexpr const char* kSettingsTitle = "Nolv - Preferences";

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { framework::RunFinalizers(); }

  // Start-up as the program does it, with these live settings; `file` (when given) is the preferences
  // file's text before start-up.
  void Start(std::vector<std::string> modifiers = {"command"}, std::string fkey = "F14", bool warning = true,
             std::optional<std::string> file = std::nullopt) {
    if (file) WriteFile(*file);
    framework::_RuntimeRegisterAppObject(std::make_unique<class App>());
    Preferences::Initialize("nolv");
    if (!Preferences::Prefs->Load()) {
      Preferences::Prefs->Set("IsWarning", framework::Variant(true));
      Preferences::Prefs->Set("FKey", framework::Variant("F14"));
      Preferences::Prefs->Set("Modifiers", framework::Variant("command"));
    }
    App().Modifiers = std::move(modifiers);
    App().FKey = std::move(fkey);
    App().IsWarning = warning;
    Hotkey::activate();
  }

  // Opens the settings window as the Preferences item does and answers its native side.
  headless::HeadlessWindow& Open() {
    nolv::WindowSetting().Show();
    headless::HeadlessWindow* native = HeadlessWindowService().Find(kSettingsTitle);
    if (native == nullptr) throw std::runtime_error("the settings window is not open");
    return *native;
  }

  static std::filesystem::path PrefsPath() { return PrefsFileOf("nolv"); }
  static void WriteFile(const std::string& text) { WritePrefsFileOf("nolv", text); }
  static std::optional<std::string> ReadFile() { return ReadPrefsFileOf("nolv"); }
  // The preferences file as JSON; null when it is missing.
  static nlohmann::json FileJSON() {
    const auto text = ReadFile();
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }

  static headless::HeadlessHotkeys& Hotkeys() { return headless::Current().HotkeysControl(); }
  // The live registrations when exactly this one is registered (not exclusive).
  static std::vector<headless::HeadlessHotkeys::Combination> Only(int keyCode, int mask) {
    return {{keyCode, mask, false}};
  }

  // The ticked modifier boxes, in the order command, option, control, shift.
  static std::vector<std::string> Ticked(const headless::HeadlessWindow& window) {
    std::vector<std::string> ticked;
    for (const char* name : {"command", "option", "control", "shift"}) {
      if (window.Control(std::string("CheckBox_") + name)->visualState == platform::kChecked) {
        ticked.push_back(name);
      }
    }
    return ticked;
  }
  static int Row(const headless::HeadlessWindow& window) {
    return window.Control("PopupMenuFkey")->listIndex;
  }
  static bool Warning(const headless::HeadlessWindow& window) {
    return window.Control("CheckBox_Warning")->visualState == platform::kChecked;
  }
};

}  // namespace nolv::testing
