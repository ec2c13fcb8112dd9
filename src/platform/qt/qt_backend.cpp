/*
 * Assembles the Qt backend. The constructor wires the services to the shared loop and installs
 * Start as its start gate; Start then sets up signal handling, the single-instance guard and the
 * menus. A second instance sends its request, preferences or activate, and does not start. The
 * running instance answers a request by choosing the preferences item, or by activating a window
 * and popping up the menu.
 */
#include "platform/qt/qt_backend.h"

#include "platform/qt/qt_backend_impl.h"
#include "platform/qt/qt_signal_watch.h"
#include "platform/qt/qt_single_instance.h"

#include <QCoreApplication>

#include <iostream>

namespace nolv::qt {

QtBackend::QtBackend()
    : hotkeys_(std::make_unique<X11Hotkeys>(loop_)),
      menus_(loop_),
      windows_(loop_, screens_, menus_),
      responders_(windows_) {
  // The loop asks this gate before it starts; Start answers false when another instance has been
  // asked to come forward.
  loop_.SetStartGate([this] { return Start(); });
  // Gamma fades are given a check that answers true once QtSignalWatch has seen a signal.
  gamma_.SetAbortCheck([] { return QtSignalWatch::Arrived(); });
  // The display must never stay dimmed after the loop: whatever ended it, the ramps go back.
  loop_.AddShutdownHook([this] { gamma_.Shutdown(); });
}

QtBackend::~QtBackend() {
  // Gamma ramps are restored before the signal watch, the instance guard and the hotkeys are
  // released in that order.
  gamma_.Shutdown();
  instance_.reset();
  signals_.reset();
  hotkeys_.reset();
}

bool QtBackend::Start() {
  // A second call returns true without building anything again.
  if (signals_) return true;
  signals_ = std::make_unique<QtSignalWatch>([this](int signo) {
    gamma_.Shutdown();
    // The exit status follows the shell convention of 128 plus the signal number; for example,
    // SIGTERM (15) gives 143.
    loop_.Quit(128 + signo);
  });
  const bool preferences = QCoreApplication::arguments().contains(QStringLiteral("--preferences"));
  const QString request = preferences ? QStringLiteral("preferences") : QStringLiteral("activate");
  instance_ = std::make_unique<QtSingleInstance>();
  // Listen fails when the name is already taken; a successful Send means another Nolv is there and
  // has received the request.
  if (!instance_->Listen()) {
    if (instance_->Send(request)) {
      std::cerr << "nolv: Nolv is already running; it has been asked to come forward." << std::endl;
      return false;
    }
    // Nobody answers, yet the name is taken: better a Nolv without the guard than none at all.
    std::cerr << "nolv: cannot make sure that only one Nolv runs (" << instance_->Name().toStdString()
              << " is taken)." << std::endl;
  }
  instance_->OnRequest([this](const QString& r) { HandleRequest(r); });
  menus_.Realize();
  // A --preferences request from the command line is carried out only after the loop has opened.
  if (preferences) loop_.AddOpenedHook([this] { menus_.ChooseItemNamed("FilePreferences"); });
  return true;
}

void QtBackend::HandleRequest(const QString& request) {
  if (request == QStringLiteral("preferences")) {
    // The menu item is chosen later, from the loop, rather than inside the request callback.
    loop_.Post([this] { menus_.ChooseItemNamed("FilePreferences"); });
    return;
  }
  application_.Activate();
  menus_.PopUpAtPointer();
}

std::unique_ptr<platform::Backend> CreateQtBackend() { return std::make_unique<QtBackend>(); }

}  // namespace nolv::qt
