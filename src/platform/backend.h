#pragma once
// The one seam between the platform layer and a backend.
//
// A backend is the set of system services below the framework, plugin and object-messaging stand-ins:
// `headless` (in-process, recording, driven by tests) and `qt` (Qt 6 Widgets + X11). Exactly one is
// installed, at start-up; nothing above src/platform/ names a backend or includes its headers.
//
// Each service is a small interface of its own (src/platform/services/). Contracts say what a failure
// gives. All calls come from the application's main thread.

#include <memory>

#include "platform/services/application_service.h"
#include "platform/services/dialog_service.h"
#include "platform/services/event_loop.h"
#include "platform/services/gamma_service.h"
#include "platform/services/hotkey_service.h"
#include "platform/services/keyboard_service.h"
#include "platform/services/menu_service.h"
#include "platform/services/pasteboard_service.h"
#include "platform/services/responder_service.h"
#include "platform/services/screen_service.h"
#include "platform/services/window_service.h"

namespace nolv::platform {

class Backend {
 public:
  Backend() = default;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  virtual ~Backend() = default;

  // "headless" or "qt".
  virtual const char* Name() const = 0;

  virtual EventLoop& Loop() = 0;
  virtual ApplicationService& Application() = 0;
  virtual DialogService& Dialogs() = 0;
  virtual KeyboardService& Keyboard() = 0;
  virtual HotkeyService& Hotkeys() = 0;
  virtual PasteboardService& Pasteboard() = 0;
  virtual GammaService& Gamma() = 0;
  virtual MenuService& Menus() = 0;
  virtual ResponderService& Responders() = 0;
  virtual ScreenService& Screens() = 0;
  virtual WindowService& Windows() = 0;
};

// The installed backend. Raises framework::RuntimeException when none is installed.
Backend& CurrentBackend();
bool HasBackend();
// Installs a backend, releasing the previous one; nullptr uninstalls.
void InstallBackend(std::unique_ptr<Backend> backend);

}  // namespace nolv::platform
