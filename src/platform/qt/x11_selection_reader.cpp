#include "platform/qt/x11_selection_reader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace nolv::qt {

namespace {
using Clock = std::chrono::steady_clock;

class Connection {
 public:
  Connection() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, window_, PropertyChangeMask);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (display_ == nullptr) return;
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }
  Display* display() const { return display_; }
  Window window() const { return window_; }

  // The next event of `type` for our window, waiting until `deadline`.
  bool WaitFor(int type, XEvent& event, Clock::time_point deadline) {
    while (true) {
      while (XPending(display_) > 0) {
        XNextEvent(display_, &event);
        if (event.type == type && event.xany.window == window_) return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left.count()));
    }
  }

 private:
  Display* display_;
  Window window_ = 0;
};

// Reads and deletes the property; answers its type, appending its bytes to `out`.
Atom TakeProperty(Display* display, Window window, Atom property, std::string& out) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  long offset = 0;
  do {
    if (XGetWindowProperty(display, window, property, offset, 1 << 16, False, AnyPropertyType, &type,
                           &format, &count, &remaining, &data) != Success) {
      return None;
    }
    const std::size_t bytes = count * static_cast<std::size_t>(format == 32 ? sizeof(long) : format / 8);
    if (data != nullptr) {
      out.append(reinterpret_cast<const char*>(data), bytes);
      XFree(data);
      data = nullptr;
    }
    // The offset counts 32-bit units of the property as stored on the server.
    offset += static_cast<long>(format == 8 ? bytes / 4 : format == 16 ? count / 2 : count);
  } while (remaining > 0 && count > 0);
  XDeleteProperty(display, window, property);
  XFlush(display);
  return type;
}
}  // namespace

std::optional<std::string> ReadSelectionBytes(const char* selection, const char* target,
                                              std::chrono::milliseconds timeout) {
  Connection connection;
  Display* display = connection.display();
  if (display == nullptr) return std::nullopt;
  const Atom selectionAtom = XInternAtom(display, selection, False);
  const Atom targetAtom = XInternAtom(display, target, False);
  const Atom property = XInternAtom(display, "NOLV_SELECTION", False);
  const Atom incr = XInternAtom(display, "INCR", False);
  if (XGetSelectionOwner(display, selectionAtom) == None) return std::nullopt;

  XConvertSelection(display, selectionAtom, targetAtom, property, connection.window(), CurrentTime);
  XFlush(display);
  XEvent event;
  auto deadline = Clock::now() + timeout;
  if (!connection.WaitFor(SelectionNotify, event, deadline) || event.xselection.property == None) {
    return std::nullopt;
  }
  std::string bytes;
  const Atom type = TakeProperty(display, connection.window(), property, bytes);
  if (type == None) return std::nullopt;
  if (type != incr) return bytes;

  // INCR: the owner sends the data in chunks, each when we have deleted the previous one; an empty
  // chunk ends it.
  bytes.clear();
  while (true) {
    deadline = Clock::now() + timeout;
    if (!connection.WaitFor(PropertyNotify, event, deadline)) return std::nullopt;
    if (event.xproperty.atom != property || event.xproperty.state != PropertyNewValue) continue;
    std::string chunk;
    if (TakeProperty(display, connection.window(), property, chunk) == None) return std::nullopt;
    if (chunk.empty()) return bytes;
    bytes += chunk;
  }
}

}  // namespace nolv::qt
