#pragma once
// The X connection that Qt's xcb platform opened, and a scoped trap for the errors of Xlib requests.
//
// Xlib's default error handler ends the process; a grab that another client already holds answers
// BadAccess asynchronously. X11ErrorTrap turns such errors into a value: it replaces the handler for its
// lifetime and Sync() makes the server answer every request sent so far.

struct _XDisplay;

namespace nolv::qt {

using X11Display = _XDisplay;

// Qt's Xlib display; nullptr when no QGuiApplication exists or it does not run on xcb.
X11Display* QtX11Display();
// The root window of the default screen of `display`.
unsigned long X11RootWindow(X11Display* display);

class X11ErrorTrap {
 public:
  // Flushes what was sent before, so that earlier errors are not blamed on the trapped requests.
  explicit X11ErrorTrap(X11Display* display);
  X11ErrorTrap(const X11ErrorTrap&) = delete;
  X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;
  ~X11ErrorTrap();

  // Waits until the server has processed every request sent so far; answers the X error code of the
  // first error caught since the trap was set (0: none).
  int Sync();
  // The request code of that first error (0: none).
  int FailedRequest() const;

 private:
  X11Display* display_;
};

}  // namespace nolv::qt
