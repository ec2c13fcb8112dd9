#include "platform/qt/x11_selection_reader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <utility>

#include "platform/qt/x11_display.h"

namespace nolv::qt {

namespace {
using Clock = std::chrono::steady_clock;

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

class SelectionReader::Connection {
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

  enum class Woken { kEvent, kDeadline, kInterrupted };

  // The next event of `type` for our window, waiting until `deadline` or until `waits` tell of an
  // interruption.
  Woken WaitFor(int type, XEvent& event, Clock::time_point deadline, const SelectionWaits& waits) {
    int wakeFd = waits.wakeFd;
    while (true) {
      while (XPending(display_) > 0) {
        XNextEvent(display_, &event);
        if (event.type == type && event.xany.window == window_) return Woken::kEvent;
      }
      if (waits.interrupted && waits.interrupted()) return Woken::kInterrupted;
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return Woken::kDeadline;
      pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd, POLLIN, 0}};
      poll(fds, wakeFd >= 0 ? 2 : 1, static_cast<int>(left.count()));
      // Readable with nothing to tell (the signal was already handled elsewhere): it would wake
      // every poll of this wait at once.
      if (wakeFd >= 0 && fds[1].revents != 0 && !(waits.interrupted && waits.interrupted())) wakeFd = -1;
    }
  }

 private:
  Display* display_;
  Window window_ = 0;
};

SelectionReader::SelectionReader(const char* selection, SelectionWaits waits)
    : waits_(std::move(waits)),
      end_(Clock::now() + waits_.whole),
      selection_(selection),
      connection_(std::make_unique<Connection>()) {}

SelectionReader::~SelectionReader() = default;

X11Display* SelectionReader::OwnDisplay() const { return connection_->display(); }

bool SelectionReader::Await(int type, XEvent& event) {
  const Clock::time_point deadline = std::min(Clock::now() + waits_.each, end_);
  switch (connection_->WaitFor(type, event, deadline, waits_)) {
    case Connection::Woken::kEvent:
      return true;
    case Connection::Woken::kInterrupted:
      stopped_ = SelectionStop::kInterrupted;
      return false;
    case Connection::Woken::kDeadline:
      stopped_ = deadline == end_ ? SelectionStop::kTooSlow : SelectionStop::kOwnerSilent;
      return false;
  }
  return false;
}

std::optional<std::vector<std::string>> SelectionReader::Targets() {
  unsigned long type = None;
  const std::optional<std::string> bytes = Convert("TARGETS", &type);
  if (!bytes) return std::nullopt;
  // Some owners give the list the type TARGETS rather than ATOM; the data is the same.
  if (type != XA_ATOM && type != XInternAtom(connection_->display(), "TARGETS", False)) return std::nullopt;
  // Format 32 arrives as longs, one atom each.
  std::vector<Atom> atoms(bytes->size() / sizeof(long));
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    long value = 0;
    bytes->copy(reinterpret_cast<char*>(&value), sizeof value, i * sizeof value);
    atoms[i] = static_cast<Atom>(value);
  }
  std::erase(atoms, static_cast<Atom>(None));
  std::vector<std::string> names;
  if (atoms.empty()) return names;
  // One round trip for all the names. An owner may list an atom that does not exist: that name
  // stays null, and the server's error for it must not end Nolv.
  std::vector<char*> raw(atoms.size(), nullptr);
  {
    X11ErrorTrap trap(connection_->display());
    XGetAtomNames(connection_->display(), atoms.data(), static_cast<int>(atoms.size()), raw.data());
    trap.Sync();
  }
  for (char* name : raw) {
    if (name == nullptr) continue;
    names.emplace_back(name);
    XFree(name);
  }
  return names;
}

std::optional<std::string> SelectionReader::Bytes(const std::string& target) {
  unsigned long type = None;
  return Convert(target, &type);
}

std::optional<std::string> SelectionReader::Convert(const std::string& target, unsigned long* type) {
  Display* display = connection_->display();
  if (display == nullptr || stopped_ != SelectionStop::kNone) return std::nullopt;
  const Window window = connection_->window();
  const Atom selectionAtom = XInternAtom(display, selection_.c_str(), False);
  const Atom targetAtom = XInternAtom(display, target.c_str(), False);
  const Atom property = XInternAtom(display, "NOLV_SELECTION", False);
  const Atom incr = XInternAtom(display, "INCR", False);
  if (XGetSelectionOwner(display, selectionAtom) == None) return std::nullopt;

  XConvertSelection(display, selectionAtom, targetAtom, property, window, CurrentTime);
  XFlush(display);
  XEvent event;
  if (!Await(SelectionNotify, event)) return std::nullopt;
  if (event.xselection.property == None) return std::nullopt;
  std::string bytes;
  *type = TakeProperty(display, window, property, bytes);
  if (*type == None) return std::nullopt;
  if (*type != incr) return bytes;

  // INCR: the owner sends the data in chunks, each when we have deleted the previous one; an empty
  // chunk ends it. Each chunk has its own wait: a large transfer that makes progress is no silence,
  // as long as the whole read stays within its limit.
  bytes.clear();
  while (true) {
    if (!Await(PropertyNotify, event)) return std::nullopt;
    if (event.xproperty.atom != property || event.xproperty.state != PropertyNewValue) continue;
    std::string chunk;
    *type = TakeProperty(display, window, property, chunk);
    if (*type == None) return std::nullopt;
    if (chunk.empty()) return bytes;
    bytes += chunk;
  }
}

}  // namespace nolv::qt
