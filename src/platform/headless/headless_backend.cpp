/*
 * Owns one instance of each headless service and answers it both as its platform interface, for
 * the program, and as its concrete class, for tests. InstallHeadlessBackend makes a backend and
 * hands it to the platform; Current finds it again and raises when the installed backend is of
 * another kind.
 */
#include "platform/headless/headless_backend.h"

#include "platform/framework/exceptions.h"
#include "platform/headless/headless_application.h"
#include "platform/headless/headless_dialogs.h"
#include "platform/headless/headless_event_loop.h"
#include "platform/headless/headless_gamma.h"
#include "platform/headless/headless_hotkeys.h"
#include "platform/headless/headless_keyboard.h"
#include "platform/headless/headless_menus.h"
#include "platform/headless/headless_pasteboard.h"
#include "platform/headless/headless_responders.h"
#include "platform/headless/headless_screens.h"
#include "platform/headless/headless_windows.h"

namespace nolv::headless {

// Every service is made here, so the accessors always have an object to return for the backend's
// whole life.
HeadlessBackend::HeadlessBackend()
    : loop_(std::make_unique<HeadlessEventLoop>()),
      application_(std::make_unique<HeadlessApplication>()),
      dialogs_(std::make_unique<HeadlessDialogs>()),
      keyboard_(std::make_unique<HeadlessKeyboard>()),
      hotkeys_(std::make_unique<HeadlessHotkeys>()),
      pasteboard_(std::make_unique<HeadlessPasteboard>()),
      gamma_(std::make_unique<HeadlessGamma>()),
      menus_(std::make_unique<HeadlessMenus>()),
      responders_(std::make_unique<HeadlessResponders>()),
      screens_(std::make_unique<HeadlessScreens>()),
      windows_(std::make_unique<HeadlessWindows>()) {}

// Windows first: their peers may still refer to screens and menus.
HeadlessBackend::~HeadlessBackend() { windows_.reset(); }

// Each accessor answers the same object that the matching Control member in the header answers,
// seen through its platform interface.
platform::EventLoop& HeadlessBackend::Loop() { return *loop_; }
platform::ApplicationService& HeadlessBackend::Application() { return *application_; }
platform::DialogService& HeadlessBackend::Dialogs() { return *dialogs_; }
platform::KeyboardService& HeadlessBackend::Keyboard() { return *keyboard_; }
platform::HotkeyService& HeadlessBackend::Hotkeys() { return *hotkeys_; }
platform::PasteboardService& HeadlessBackend::Pasteboard() { return *pasteboard_; }
platform::GammaService& HeadlessBackend::Gamma() { return *gamma_; }
platform::MenuService& HeadlessBackend::Menus() { return *menus_; }
platform::ResponderService& HeadlessBackend::Responders() { return *responders_; }
platform::ScreenService& HeadlessBackend::Screens() { return *screens_; }
platform::WindowService& HeadlessBackend::Windows() { return *windows_; }

HeadlessBackend& InstallHeadlessBackend() {
  auto backend = std::make_unique<HeadlessBackend>();
  // The reference is taken before the pointer moves to the platform, because the move leaves
  // backend empty.
  HeadlessBackend& installed = *backend;
  platform::InstallBackend(std::move(backend));
  return installed;
}

HeadlessBackend& Current() {
  // dynamic_cast answers nullptr when the installed backend is some other subclass of
  // platform::Backend, which is turned into the exception below.
  auto* backend = dynamic_cast<HeadlessBackend*>(&platform::CurrentBackend());
  if (backend == nullptr) {
    throw framework::RuntimeException("The installed platform backend is not the headless one.");
  }
  return *backend;
}

}  // namespace nolv::headless
