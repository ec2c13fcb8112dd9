#include "platform/qt/qt_event_loop.h"

#include <QApplication>
#include <QMetaObject>
#include <QTimer>

#include <X11/Xlib.h>

#include <cstdlib>
#include <iostream>

#include "platform/cocoa/objc.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/runtime.h"
#include "platform/qt/qt_app_icon.h"
#include "platform/qt/x11_connection_loss.h"

namespace nolv::qt {

namespace {
// QApplication ends the process when it cannot reach its display; find that out first so that the
// failure is an ordinary exception with a message a user can act on.
void RequireX11Display() {
  const char* name = std::getenv("DISPLAY");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    throw framework::RuntimeException(
        std::string("Nolv needs an X11 display, and none could be opened (DISPLAY=\"") +
        (name != nullptr ? name : "") + "\").");
  }
  XCloseDisplay(display);
}
}  // namespace

QtEventLoop::QtEventLoop() = default;

QtEventLoop::~QtEventLoop() = default;

void QtEventLoop::Initialize(int argc, char** argv) {
  if (QCoreApplication::instance() != nullptr) return;
  // The global hotkey, the Super key state and the gamma ramps are X11 services; under a Wayland
  // session Nolv runs through XWayland.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  if (qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) RequireX11Display();
  argc_ = argc;
  static char fallbackName[] = "nolv";
  static char* fallbackArgv[] = {fallbackName, nullptr};
  if (argc_ <= 0 || argv == nullptr) {
    argc_ = 1;
    argv = fallbackArgv;
  }
  ownApp_ = std::make_unique<QApplication>(argc_, argv);
  connectionLoss_ = std::make_unique<X11ConnectionLoss>();
  // Nolv lives in the background: closing its only window must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationVersion(QStringLiteral(NOLV_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("nolv"));
  // Every window (the settings window, alerts) shows Nolv's icon to the window manager.
  QApplication::setWindowIcon(AppIcon());
}

int QtEventLoop::Run(const std::function<void()>& open) {
  if (QCoreApplication::instance() == nullptr) {
    throw framework::RuntimeException("The event loop runs only after Initialize.");
  }
  if (startGate_ && !startGate_()) return 0;
  QTimer::singleShot(0, QCoreApplication::instance(), [this, open] {
    RunGuarded(open);
    for (auto& hook : openedHooks_) Post(hook);
    openedHooks_.clear();
  });
  const int status = QCoreApplication::exec();
  for (const auto& hook : shutdownHooks_) RunGuarded(hook);
  return status;
}

void QtEventLoop::Quit(int status) { QCoreApplication::exit(status); }

void QtEventLoop::Post(std::function<void()> task) {
  QObject* app = QCoreApplication::instance();
  if (app == nullptr) {
    throw framework::RuntimeException("Events can be posted only after Initialize.");
  }
  QMetaObject::invokeMethod(app, [task = std::move(task)] { RunGuarded(task); },
                            Qt::QueuedConnection);
}

void QtEventLoop::SetStartGate(std::function<bool()> gate) { startGate_ = std::move(gate); }

void QtEventLoop::AddOpenedHook(std::function<void()> hook) { openedHooks_.push_back(std::move(hook)); }

void QtEventLoop::AddShutdownHook(std::function<void()> hook) {
  shutdownHooks_.push_back(std::move(hook));
}

void QtEventLoop::RunGuarded(const std::function<void()>& task) {
  // The framework's handling first (stderr and a message box, the loop goes on); the catch below only
  // keeps anything it lets through away from Qt, which must never see an exception.
  try {
    if (task) framework::RunEventHandler(task);
  } catch (const framework::RuntimeException& e) {
    std::cerr << "nolv: unhandled " << e.ClassName() << ": " << e.Message << std::endl;
  } catch (const std::exception& e) {
    std::cerr << "nolv: unhandled exception: " << e.what() << std::endl;
  } catch (...) {
    std::cerr << "nolv: unhandled exception of unknown type" << std::endl;
  }
  cocoa::DrainAutoreleasePool();
}

}  // namespace nolv::qt
