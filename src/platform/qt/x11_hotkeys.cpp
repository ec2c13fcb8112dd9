#include "platform/qt/x11_hotkeys.h"

#include <QCoreApplication>
#include <QTimer>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/x11_display.h"
#include "platform/qt/qt_trace.h"
#include "platform/qt/x11_keymap.h"
#include "platform/qt/x11_server_time.h"

namespace nolv::qt {

namespace {
struct Entry {
  int id = 0;
  X11KeyIdentity key;
  unsigned int modifiers = 0;  // without lock modifiers
  std::vector<int> keycodes;
  std::function<void()> onKeyDown;
};

std::string Describe(const Entry& entry) {
  return DescribeX11Modifiers(entry.modifiers) + entry.key.label;
}

// How long the end of a press waits for the server's clock. A local server answers within a
// millisecond; one that does not answer leaves the end of the previous press in force.
constexpr std::chrono::milliseconds kServerTimeLimit{500};
}  // namespace

struct X11Hotkeys::State {
  explicit State(platform::EventLoop& eventLoop) : loop(eventLoop) {}

  platform::EventLoop& loop;
  int nextId = 1;
  std::vector<Entry> entries;
  std::map<Grab, int> grabCounts;  // our grabs, with the number of registrations using each
  std::set<int> keysDown;          // keycodes of hotkeys pressed and not yet released
  std::map<int, uint32_t> releasedAt;  // keycode -> server time of its last release
  bool filterInstalled = false;
  bool regrabPending = false;
  // Presses never nest. A key pressed while a press runs is dropped, whether the loop reads it at
  // once (the alert's modal loop) or only after the press has ended (a fade blocks the loop): then
  // its server time says that it came while that press ran. Only while: a press weeks later may
  // carry a time stamp below that end, the server's clock having wrapped.
  bool pressRunning = false;
  std::optional<std::pair<uint32_t, uint32_t>> lastPress;  // server times of its key and of its end
  std::unique_ptr<X11ServerClock> clock;

  // Runs the handlers of one press of the key, pressed at server time `time`.
  void Deliver(const std::vector<int>& ids, uint32_t time) {
    if (pressRunning || (lastPress && ServerTimeWithin(time, lastPress->first, lastPress->second))) {
      Trace("hotkey press dropped: it came while another press ran");
      return;
    }
    pressRunning = true;
    struct EndOfPress {
      State& state;
      uint32_t began;
      ~EndOfPress() {
        state.pressRunning = false;
        state.NotePressEnd(began);
      }
    } end{*this, time};
    for (int id : ids) {
      // Released between the press and this event: the press no longer belongs to anyone.
      auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
      if (it == entries.end()) continue;
      const std::function<void()> handler = it->onKeyDown;  // the handler may release the entry
      if (handler) handler();
    }
  }

  void NotePressEnd(uint32_t began) {
    if (!clock) {
      X11Display* display = QtX11Display();
      clock = std::make_unique<X11ServerClock>(display != nullptr ? DisplayString(display) : "");
    }
    if (const auto now = clock->Now(kServerTimeLimit)) lastPress.emplace(began, *now);
  }

  static std::vector<unsigned int> LockVariants(X11Display* display) {
    const unsigned int numLock = NumLockMask(display);
    return {0U, LockMask, numLock, LockMask | numLock};
  }

  static std::vector<Grab> GrabsFor(X11Display* display, const Entry& entry) {
    std::vector<Grab> grabs;
    for (int keycode : entry.keycodes) {
      for (unsigned int lock : LockVariants(display)) grabs.emplace_back(keycode, entry.modifiers | lock);
    }
    return grabs;
  }

  // Takes the grabs an entry needs; false, with nothing left grabbed for it, when the server refused.
  bool Acquire(X11Display* display, const Entry& entry) {
    const unsigned long root = X11RootWindow(display);
    std::vector<Grab> fresh;
    int error = 0;
    {
      X11ErrorTrap trap(display);
      for (const Grab& grab : GrabsFor(display, entry)) {
        if (grabCounts[grab]++ > 0) continue;
        XGrabKey(display, grab.first, grab.second, root, False, GrabModeAsync, GrabModeAsync);
        fresh.push_back(grab);
      }
      error = trap.Sync();
    }
    if (error == 0) return true;
    // Undo what this entry took; grabs that another client holds are not ours and stay theirs.
    X11ErrorTrap trap(display);
    for (const Grab& grab : GrabsFor(display, entry)) {
      if (--grabCounts[grab] == 0) {
        grabCounts.erase(grab);
        if (std::find(fresh.begin(), fresh.end(), grab) != fresh.end()) {
          XUngrabKey(display, grab.first, grab.second, root);
        }
      }
    }
    trap.Sync();
    return false;
  }

  void Release(X11Display* display, const Entry& entry) {
    const unsigned long root = X11RootWindow(display);
    X11ErrorTrap trap(display);
    for (const Grab& grab : GrabsFor(display, entry)) {
      auto it = grabCounts.find(grab);
      if (it == grabCounts.end() || --it->second > 0) continue;
      grabCounts.erase(it);
      if (display != nullptr) XUngrabKey(display, grab.first, grab.second, root);
    }
    trap.Sync();
  }

  void Unregister(int id) {
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries.end()) return;
    Release(QtX11Display(), *it);
    entries.erase(it);
  }
};

namespace {
class X11HotkeyRegistration : public platform::HotkeyRegistration {
 public:
  X11HotkeyRegistration(std::weak_ptr<X11Hotkeys::State> state, int id)
      : state_(std::move(state)), id_(id) {}
  ~X11HotkeyRegistration() override {
    if (auto state = state_.lock(); state && id_ != 0) state->Unregister(id_);
  }
  bool Active() const override { return id_ != 0 && !state_.expired(); }

 private:
  std::weak_ptr<X11Hotkeys::State> state_;
  int id_;
};
}  // namespace

X11Hotkeys::X11Hotkeys(platform::EventLoop& loop) : state_(std::make_shared<State>(loop)) {}

X11Hotkeys::~X11Hotkeys() {
  if (QCoreApplication::instance() != nullptr && state_->filterInstalled) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
  X11Display* display = QtX11Display();
  for (const Entry& entry : state_->entries) state_->Release(display, entry);
  state_->entries.clear();
}

std::unique_ptr<platform::HotkeyRegistration> X11Hotkeys::Register(
    int keyCode, int modifiers, bool /*exclusive: X11 grabs are exclusive anyway*/,
    std::function<void()> onKeyDown) {
  const auto started = std::chrono::steady_clock::now();
  auto refuse = [](const std::string& why) {
    std::cerr << "nolv: the hotkey cannot be registered: " << why << std::endl;
    return std::make_unique<X11HotkeyRegistration>(std::weak_ptr<State>(), 0);
  };
  X11Display* display = QtX11Display();
  if (display == nullptr) return refuse("there is no X11 display.");
  const std::optional<X11KeyIdentity> key = KeyForMacKeyCode(keyCode);
  if (!key) return refuse("no key is known for the key code " + std::to_string(keyCode) + ".");

  Entry entry;
  entry.id = state_->nextId++;
  entry.key = *key;
  entry.modifiers = X11ModifiersForCarbon(modifiers);
  entry.keycodes = KeycodesFor(display, entry.key);
  entry.onKeyDown = std::move(onKeyDown);
  if (entry.keycodes.empty()) {
    return refuse("no key of the keyboard map gives " + entry.key.label + ".");
  }
  if (!state_->filterInstalled && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    state_->filterInstalled = true;
  }
  if (!state_->Acquire(display, entry)) {
    return refuse(Describe(entry) + " is already taken by another application.");
  }
  if (TraceEnabled()) {
    std::string codes;
    for (int code : entry.keycodes) codes += " " + std::to_string(code);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    Trace("hotkey " + Describe(entry) + " registered on keycodes" + codes + " in " +
          std::to_string(micros.count()) + " us");
  }
  const int id = entry.id;
  state_->entries.push_back(std::move(entry));
  return std::make_unique<X11HotkeyRegistration>(state_, id);
}

bool X11Hotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  const int type = event->response_type & 0x7f;
  if (type == XCB_MAPPING_NOTIFY) {
    // The keyboard map changed (another layout, xmodmap): the keys that give our keysyms may have
    // moved. Coalesce bursts of notifications into one regrab.
    if (!state_->regrabPending && !state_->entries.empty()) {
      state_->regrabPending = true;
      std::weak_ptr<State> weak = state_;
      QTimer::singleShot(100, QCoreApplication::instance(), [this, weak] {
        if (auto state = weak.lock()) {
          state->regrabPending = false;
          Regrab();
        }
      });
    }
    return false;
  }
  if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
  auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
  X11Display* display = QtX11Display();
  if (display == nullptr || key->event != X11RootWindow(display)) return false;
  const int keycode = key->detail;
  const unsigned int modifiers = key->state & RelevantModifierMask();
  // Key events are never swallowed: Qt takes the server time from them, and without a recent time
  // the clipboard written in answer to the press would be refused to Nolv (ICCCM selection times).
  if (type == XCB_KEY_RELEASE) {
    state_->keysDown.erase(keycode);
    state_->releasedAt[keycode] = key->time;
    return false;
  }
  // The server repeats a held key as a release and a press with one and the same time stamp; a
  // finger cannot release and press again within the same millisecond. Such a press belongs to the
  // press that is still held, also when it is read late, after a press that blocked the loop.
  if (auto released = state_->releasedAt.find(keycode);
      released != state_->releasedAt.end() && released->second == key->time) {
    state_->keysDown.insert(keycode);
    return false;
  }

  std::vector<int> matched;
  for (const Entry& entry : state_->entries) {
    if (entry.modifiers == modifiers &&
        std::find(entry.keycodes.begin(), entry.keycodes.end(), keycode) != entry.keycodes.end()) {
      matched.push_back(entry.id);
    }
  }
  if (matched.empty()) return false;
  // A press of a key that is still down (XTest presses a held key again without a release between)
  // is no new press either; the hotkey fires once per press.
  if (!state_->keysDown.insert(keycode).second) return false;
  Trace("hotkey pressed (keycode " + std::to_string(keycode) + ")");
  std::weak_ptr<State> weak = state_;
  const uint32_t time = key->time;
  state_->loop.Post([weak, matched = std::move(matched), time] {
    if (auto state = weak.lock()) state->Deliver(matched, time);
  });
  return false;
}

std::vector<X11Hotkeys::Grab> X11Hotkeys::Grabs() const {
  std::vector<Grab> grabs;
  for (const auto& [grab, count] : state_->grabCounts) grabs.push_back(grab);
  return grabs;
}

void X11Hotkeys::Regrab() {
  X11Display* display = QtX11Display();
  if (display == nullptr) return;
  for (const Entry& entry : state_->entries) state_->Release(display, entry);
  for (auto it = state_->entries.begin(); it != state_->entries.end();) {
    it->keycodes = KeycodesFor(display, it->key);
    if (!it->keycodes.empty() && state_->Acquire(display, *it)) {
      ++it;
      continue;
    }
    std::cerr << "nolv: the hotkey " << Describe(*it)
              << " was lost when the keyboard map changed." << std::endl;
    it->keycodes.clear();
    ++it;
  }
}

}  // namespace nolv::qt
