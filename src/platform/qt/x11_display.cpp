/*
 * Finds Qt's Xlib display and implements the error trap. The trap's state lives in file-level
 * globals, so only one trap can be active at a time. The trap records the first error's codes and
 * hands the handler back on destruction.
 */
#include "platform/qt/x11_display.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace nolv::qt {

namespace {
// One trap at a time: the handler is process-wide and only the main thread talks to the server.
int g_firstError = 0;
int g_failedRequest = 0;
XErrorHandler g_previous = nullptr;

int TrapHandler(Display*, XErrorEvent* event) {
  // Only the first error is kept; later ones are swallowed.
  if (g_firstError == 0) {
    g_firstError = event->error_code;
    g_failedRequest = event->request_code;
  }
  return 0;
}
}  // namespace

X11Display* QtX11Display() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->display() : nullptr;
}

unsigned long X11RootWindow(X11Display* display) {
  return display != nullptr ? DefaultRootWindow(display) : 0;
}

X11ErrorTrap::X11ErrorTrap(X11Display* display) : display_(display) {
  // The sync runs before the globals are reset, so errors of earlier requests reach the previous
  // handler.
  if (display_ != nullptr) XSync(display_, False);
  g_firstError = 0;
  g_failedRequest = 0;
  g_previous = XSetErrorHandler(TrapHandler);
}

X11ErrorTrap::~X11ErrorTrap() {
  // Syncing before the handler is handed back keeps the errors of trapped requests inside the
  // trap.
  if (display_ != nullptr) XSync(display_, False);
  XSetErrorHandler(g_previous);
}

int X11ErrorTrap::Sync() {
  if (display_ != nullptr) XSync(display_, False);
  return g_firstError;
}

int X11ErrorTrap::FailedRequest() const { return g_failedRequest; }

}  // namespace nolv::qt
