#include "platform/qt/x11_server_time.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <utility>

namespace nolv::qt {

bool ServerTimeWithin(std::uint32_t time, std::uint32_t from, std::uint32_t to) {
  return static_cast<std::uint32_t>(time - from) <= static_cast<std::uint32_t>(to - from);
}

X11ServerClock::X11ServerClock(std::string displayName) : displayName_(std::move(displayName)) {}

X11ServerClock::~X11ServerClock() {
  if (display_ == nullptr) return;
  XDestroyWindow(display_, window_);
  XCloseDisplay(display_);
}

bool X11ServerClock::Connect() {
  if (tried_) return display_ != nullptr;
  tried_ = true;
  display_ = XOpenDisplay(displayName_.empty() ? nullptr : displayName_.c_str());
  if (display_ == nullptr) return false;
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display_, window_, PropertyChangeMask);
  property_ = XInternAtom(display_, "NOLV_SERVER_TIME", False);
  return true;
}

std::optional<std::uint32_t> X11ServerClock::Now(std::chrono::milliseconds limit) {
  if (!Connect()) return std::nullopt;
  // What an earlier call left unread (an answer that came too late, MappingNotify, which every
  // client gets) must not be taken for this answer.
  XEvent event;
  while (XPending(display_) > 0) XNextEvent(display_, &event);
  XChangeProperty(display_, window_, property_, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
  XFlush(display_);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    while (XPending(display_) > 0) {
      XNextEvent(display_, &event);
      if (event.type == PropertyNotify && event.xproperty.window == window_ &&
          event.xproperty.atom == property_) {
        return static_cast<std::uint32_t>(event.xproperty.time);
      }
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left.count()));
  }
}

}  // namespace nolv::qt
