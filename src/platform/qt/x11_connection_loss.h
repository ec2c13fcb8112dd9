#pragma once
// Losing the X server ends Nolv at once: one line on stderr, exit status 1.
//
// Xlib's default I/O-error handler, and Qt's xcb plugin when it finds its connection broken, call
// exit() from wherever the loss shows: inside the XSync of a fade, inside a modal dialog's loop.
// exit() then runs the static destructors beneath the live event dispatch: the backend talks to the
// dead server once more and ~QApplication runs under its own event loop, and the process crashes.
// Nothing is left to restore when the server has gone (its gamma ramps and selections went with it),
// so the process leaves with _exit(1) instead, wherever the loss is noticed first.

#include <memory>

namespace nolv::qt {

class X11ConnectionLoss {
 public:
  // Takes over once the QApplication has connected to the X server (Qt sets its own I/O-error handler
  // then). Does nothing when there is no X connection.
  X11ConnectionLoss();
  X11ConnectionLoss(const X11ConnectionLoss&) = delete;
  X11ConnectionLoss& operator=(const X11ConnectionLoss&) = delete;
  // Hands back to the previous handlers; call it while the QApplication still exists.
  ~X11ConnectionLoss();
};

}  // namespace nolv::qt
