#pragma once
// The Qt backend's concrete services, for the composition in qt_backend.cpp and for tests.

#include <QString>

#include <memory>

#include "platform/backend.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_pasteboard.h"
#include "platform/qt/qt_responders.h"
#include "platform/qt/qt_screens.h"
#include "platform/qt/qt_windows.h"
#include "platform/qt/x11_gamma.h"
#include "platform/qt/x11_hotkeys.h"
#include "platform/qt/x11_keyboard.h"

namespace nolv::qt {

class QtSignalWatch;
class QtSingleInstance;

class QtBackend : public platform::Backend {
 public:
  QtBackend();
  ~QtBackend() override;

  const char* Name() const override { return "qt"; }
  QtEventLoop& Loop() override { return loop_; }
  QtApplication& Application() override { return application_; }
  QtDialogs& Dialogs() override { return dialogs_; }
  X11Keyboard& Keyboard() override { return keyboard_; }
  X11Hotkeys& Hotkeys() override { return *hotkeys_; }
  QtPasteboard& Pasteboard() override { return pasteboard_; }
  X11Gamma& Gamma() override { return gamma_; }
  QtMenus& Menus() override { return menus_; }
  QtResponders& Responders() override { return responders_; }
  QtScreens& Screens() override { return screens_; }
  QtWindows& Windows() override { return windows_; }

 private:
  // Runs once the QApplication exists: signal handling and the single-instance check.
  bool Start();
  // A request of a later start: "preferences" opens the settings window, anything else brings Nolv
  // forward with its menu at the pointer (the tray may be missing: GNOME shows none by default).
  void HandleRequest(const QString& request);

  // Declared first, destroyed last: everything below may still talk to the display when it ends.
  QtEventLoop loop_;
  QtApplication application_;
  QtDialogs dialogs_;
  X11Keyboard keyboard_;
  std::unique_ptr<X11Hotkeys> hotkeys_;
  QtPasteboard pasteboard_;
  X11Gamma gamma_;
  QtScreens screens_;
  QtMenus menus_;
  QtWindows windows_;
  QtResponders responders_;
  std::unique_ptr<QtSignalWatch> signals_;
  std::unique_ptr<QtSingleInstance> instance_;
};

}  // namespace nolv::qt
