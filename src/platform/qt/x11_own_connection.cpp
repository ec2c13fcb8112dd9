/*
 * Keeps a second X connection with a 1x1 unmapped child of the root window that listens for
 * property changes, and waits on it for one event type until a deadline, ending early on an
 * optional interrupt.
 */
#include "platform/qt/x11_own_connection.h"

#include <X11/Xlib.h>
#include <poll.h>

namespace nolv::qt {

X11OwnConnection::X11OwnConnection(const char* displayName) : display_(XOpenDisplay(displayName)) {
  if (display_ == nullptr) return;
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display_, window_, PropertyChangeMask);
}

X11OwnConnection::~X11OwnConnection() {
  if (display_ == nullptr) return;
  XDestroyWindow(display_, window_);
  XCloseDisplay(display_);
}

X11OwnConnection::Woken X11OwnConnection::WaitFor(int type, XEvent& event,
                                                  std::chrono::steady_clock::time_point deadline,
                                                  int wakeFd,
                                                  const std::function<bool()>& interrupted) {
  const auto wasInterrupted = [&interrupted] { return interrupted && interrupted(); };
  while (true) {
    while (XPending(display_) > 0) {
      XNextEvent(display_, &event);
      // Events of other types or for other windows are read and dropped.
      if (event.type == type && event.xany.window == window_) return Woken::kEvent;
    }
    if (wasInterrupted()) return Woken::kInterrupted;
    // Rounded up, so a wait with 0.4 ms left polls for 1 ms instead of spinning at zero.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return Woken::kDeadline;
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd, POLLIN, 0}};
    // Whatever woke the poll, the loop goes back to drain the queue and recheck the interruption
    // and the deadline.
    poll(fds, wakeFd >= 0 ? 2 : 1, static_cast<int>(left.count()));
    // Readable with nothing to tell (the signal was already handled elsewhere): it would wake
    // every poll of this wait at once.
    if (wakeFd >= 0 && fds[1].revents != 0 && !wasInterrupted()) wakeFd = -1;
  }
}

}  // namespace nolv::qt
