#pragma once
// The in-process backend: every service deterministic and recording, steered by tests through each
// service's control interface (the members past the production overrides) or through the Driver.

#include <memory>

#include "platform/backend.h"

namespace nolv::headless {

class HeadlessEventLoop;
class HeadlessApplication;
class HeadlessDialogs;
class HeadlessKeyboard;
class HeadlessHotkeys;
class HeadlessPasteboard;
class HeadlessGamma;
class HeadlessMenus;
class HeadlessResponders;
class HeadlessScreens;
class HeadlessWindows;

class HeadlessBackend : public platform::Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  const char* Name() const override { return "headless"; }

  platform::EventLoop& Loop() override;
  platform::ApplicationService& Application() override;
  platform::DialogService& Dialogs() override;
  platform::KeyboardService& Keyboard() override;
  platform::HotkeyService& Hotkeys() override;
  platform::PasteboardService& Pasteboard() override;
  platform::GammaService& Gamma() override;
  platform::MenuService& Menus() override;
  platform::ResponderService& Responders() override;
  platform::ScreenService& Screens() override;
  platform::WindowService& Windows() override;

  // The concrete services, for tests.
  HeadlessEventLoop& LoopControl() { return *loop_; }
  HeadlessApplication& ApplicationControl() { return *application_; }
  HeadlessDialogs& DialogsControl() { return *dialogs_; }
  HeadlessKeyboard& KeyboardControl() { return *keyboard_; }
  HeadlessHotkeys& HotkeysControl() { return *hotkeys_; }
  HeadlessPasteboard& PasteboardControl() { return *pasteboard_; }
  HeadlessGamma& GammaControl() { return *gamma_; }
  HeadlessMenus& MenusControl() { return *menus_; }
  HeadlessResponders& RespondersControl() { return *responders_; }
  HeadlessScreens& ScreensControl() { return *screens_; }
  HeadlessWindows& WindowsControl() { return *windows_; }

 private:
  std::unique_ptr<HeadlessEventLoop> loop_;
  std::unique_ptr<HeadlessApplication> application_;
  std::unique_ptr<HeadlessDialogs> dialogs_;
  std::unique_ptr<HeadlessKeyboard> keyboard_;
  std::unique_ptr<HeadlessHotkeys> hotkeys_;
  std::unique_ptr<HeadlessPasteboard> pasteboard_;
  std::unique_ptr<HeadlessGamma> gamma_;
  std::unique_ptr<HeadlessMenus> menus_;
  std::unique_ptr<HeadlessResponders> responders_;
  std::unique_ptr<HeadlessScreens> screens_;
  std::unique_ptr<HeadlessWindows> windows_;
};

// Makes a fresh HeadlessBackend and installs it; answers it.
HeadlessBackend& InstallHeadlessBackend();
// The installed backend as a HeadlessBackend. Raises framework::RuntimeException when none is
// installed or the installed one is another backend.
HeadlessBackend& Current();

}  // namespace nolv::headless
