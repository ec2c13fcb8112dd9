#include "platform/qt/x11_connection_loss.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <X11/Xlib.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace nolv::qt {

namespace {
// Qt's connection while a watcher lives; the handlers may run on Qt's event-reader thread too.
std::atomic<xcb_connection_t*> g_connection{nullptr};
// Made in advance: at the loss the handlers only write it out.
std::string g_line;
XIOErrorHandler g_previousIOHandler = nullptr;
QtMessageHandler g_previousMessageHandler = nullptr;

[[noreturn]] void End() {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, g_line.data(), g_line.size());
  _exit(1);
}

bool Broken() {
  xcb_connection_t* connection = g_connection.load();
  return connection != nullptr && xcb_connection_has_error(connection) != 0;
}

// Any Xlib request on a connection whose server has gone (a fade's XSync, a key grab).
int OnIOError(Display*) { End(); }

// Qt's xcb plugin says that its connection broke just before it calls exit(1); its words would be a
// second line, and its exit() the crash.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (Broken()) End();
  if (g_previousMessageHandler != nullptr) g_previousMessageHandler(type, context, message);
}

// The same exit() when Qt's messages are turned off: an exit handler registered after the
// QApplication was made runs before the destructors of everything made earlier.
void AtExit() {
  if (Broken()) End();
}
}  // namespace

X11ConnectionLoss::X11ConnectionLoss() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  auto* x11 = app != nullptr ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  const char* name = x11->display() != nullptr ? DisplayString(x11->display()) : std::getenv("DISPLAY");
  g_line = std::string("nolv: the connection to the X server (DISPLAY=\"") + (name != nullptr ? name : "") +
           "\") was lost; Nolv ends.\n";
  static const bool kExitHandler = (std::atexit(&AtExit), true);
  (void)kExitHandler;
  g_previousIOHandler = XSetIOErrorHandler(&OnIOError);
  g_previousMessageHandler = qInstallMessageHandler(&OnQtMessage);
  g_connection = x11->connection();
}

X11ConnectionLoss::~X11ConnectionLoss() {
  if (g_connection.exchange(nullptr) == nullptr) return;
  qInstallMessageHandler(g_previousMessageHandler);
  XSetIOErrorHandler(g_previousIOHandler);
}

}  // namespace nolv::qt
