#include "platform/qt/x11_selection_reader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <utility>

#include "platform/qt/x11_display.h"
#include "platform/qt/x11_own_connection.h"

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

SelectionReader::SelectionReader(const char* selection, SelectionWaits waits)
    : waits_(std::move(waits)),
      end_(Clock::now() + waits_.whole),
      selection_(selection),
      connection_(std::make_unique<X11OwnConnection>()) {}

SelectionReader::~SelectionReader() = default;

X11Display* SelectionReader::OwnDisplay() const { return connection_->display(); }

bool SelectionReader::Await(int type, XEvent& event) {
  const Clock::time_point deadline = std::min(Clock::now() + waits_.each, end_);
  switch (connection_->WaitFor(type, event, deadline, waits_.wakeFd, waits_.interrupted)) {
    case X11OwnConnection::Woken::kEvent:
      return true;
    case X11OwnConnection::Woken::kInterrupted:
      stopped_ = SelectionStop::kInterrupted;
      return false;
    case X11OwnConnection::Woken::kDeadline:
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
