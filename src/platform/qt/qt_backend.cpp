#include "platform/qt/qt_backend.h"

#include "platform/qt/qt_backend_impl.h"
#include "platform/qt/qt_signal_watch.h"

namespace nolv::qt {

QtBackend::QtBackend()
    : hotkeys_(std::make_unique<X11Hotkeys>(loop_)),
      menus_(loop_),
      windows_(loop_, screens_, menus_),
      responders_(windows_) {
  loop_.SetStartGate([this] { return Start(); });
  gamma_.SetAbortCheck([] { return QtSignalWatch::Pending(); });
  // The display must never stay dimmed after the loop: whatever ended it, the ramps go back.
  loop_.AddShutdownHook([this] { gamma_.Shutdown(); });
}

QtBackend::~QtBackend() {
  gamma_.Shutdown();
  signals_.reset();
  hotkeys_.reset();
}

bool QtBackend::Start() {
  if (signals_) return true;
  signals_ = std::make_unique<QtSignalWatch>([this](int signo) {
    gamma_.Shutdown();
    loop_.Quit(128 + signo);
  });
  return true;
}

std::unique_ptr<platform::Backend> CreateQtBackend() { return std::make_unique<QtBackend>(); }

}  // namespace nolv::qt
