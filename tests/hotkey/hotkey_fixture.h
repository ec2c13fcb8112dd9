#pragma once
// A program whose application object holds chosen live settings, on a fresh headless backend, with
// the hotkey pressed and the pasteboard, dialogs and display gamma read as a user meets them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "hotkey/hotkey.h"
#include "platform/framework/runtime.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_dialogs.h"
#include "platform/headless/headless_gamma.h"
#include "platform/headless/headless_hotkeys.h"
#include "platform/headless/headless_pasteboard.h"
#include "platform/headless/hotkey_driver.h"
#include "platform/services/pasteboard_service.h"
#include "support/key_codes.h"
#include "support/test_environment.h"

namespace nolv::testing {

class HotkeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    framework::_RuntimeRegisterAppObject(std::make_unique<class App>());
    // As at start-up: the event loop is ready, so unhandled failures reach the user's message box.
    framework::_RunFrameworkInitialization(nullptr);
    App().FKey = "F14";
    App().Modifiers = {"command"};
    App().IsWarning = true;
  }

  static class App& App() { return nolv::App(); }
  static headless::HeadlessPasteboard& Pasteboard() { return headless::Pasteboard(); }
  static headless::HeadlessGamma& Gamma() { return headless::Gamma(); }
  static headless::HeadlessHotkeys& Hotkeys() { return headless::Hotkeys(); }
  static headless::HeadlessDialogs& Dialogs() { return headless::Current().DialogsControl(); }

  // Registers the hotkey from the settings and presses it once.
  static void ActivateAndPress() {
    Hotkey::activate();
    ASSERT_EQ(headless::PressHotkey(kF14, kCommand), 1);
  }

  // The intensities of the fades of display 0, in order.
  static std::vector<int> FadeIntensities() {
    std::vector<int> intensities;
    for (const auto& fade : Gamma().Fades()) intensities.push_back(fade.intensity);
    return intensities;
  }

  // The dialogs shown that were not message boxes.
  static std::vector<headless::ShownDialog> Alerts() {
    std::vector<headless::ShownDialog> alerts;
    for (const auto& dialog : Dialogs().Shown()) {
      if (!dialog.isMessageBox) alerts.push_back(dialog);
    }
    return alerts;
  }

  static platform::PasteboardItemData PlainTextItem(const std::string& text) {
    return platform::PasteboardItemData{{{platform::kPlainTextType, text}}};
  }
};

}  // namespace nolv::testing
