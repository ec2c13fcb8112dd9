/*
 * Reads the X server's clock by appending zero bytes to a property on a window of its own
 * connection, opened once at the first Now, and taking the answering PropertyNotify's time stamp;
 * ServerTimeWithin compares such stamps.
 */
#include "platform/qt/x11_server_time.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <utility>

#include "platform/qt/x11_own_connection.h"

namespace nolv::qt {

bool ServerTimeWithin(std::uint32_t time, std::uint32_t from, std::uint32_t to) {
  // Unsigned subtraction gives each time's distance after from: for from 0xFFFFFFF0 and to 0x10
  // the span is 32, so 0x5 (21 on) is within and 0x20 (48 on) is not.
  return static_cast<std::uint32_t>(time - from) <= static_cast<std::uint32_t>(to - from);
}

X11ServerClock::X11ServerClock(std::string displayName) : displayName_(std::move(displayName)) {}

X11ServerClock::~X11ServerClock() = default;

bool X11ServerClock::Connect() {
  // A failed connect is final: later calls answer false without trying again.
  if (tried_) return connection_ != nullptr;
  tried_ = true;
  auto connection = std::make_unique<X11OwnConnection>(displayName_.empty() ? nullptr : displayName_.c_str());
  if (connection->display() == nullptr) return false;
  property_ = XInternAtom(connection->display(), "NOLV_SERVER_TIME", False);
  connection_ = std::move(connection);
  return true;
}

std::optional<std::uint32_t> X11ServerClock::Now(std::chrono::milliseconds limit) {
  if (!Connect()) return std::nullopt;
  Display* display = connection_->display();
  // What an earlier call left unread (an answer that came too late, MappingNotify, which every
  // client gets) must not be taken for this answer.
  XEvent event;
  while (XPending(display) > 0) XNextEvent(display, &event);
  XChangeProperty(display, connection_->window(), property_, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
  XFlush(display);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // One deadline covers every turn, so notifications for other atoms cannot stretch the wait past
  // limit.
  while (connection_->WaitFor(PropertyNotify, event, deadline) == X11OwnConnection::Woken::kEvent) {
    if (event.xproperty.atom == property_) return static_cast<std::uint32_t>(event.xproperty.time);
  }
  return std::nullopt;
}

}  // namespace nolv::qt
