#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <set>
#include <thread>

#include "platform/plugins/hotkey_mbs.h"
#include "platform/qt/x11_keymap.h"
#include "platform/qt/x11_server_time.h"
#include "qt_test_support.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace nolv::qt {
namespace {

using testing::OtherClient;
using testing::PumpUntil;
using testing::Xdotool;
using namespace std::chrono_literals;

constexpr int kF14 = 107, kF13 = 105, kCommand = 256, kShift = 512;

class X11HotkeysTest : public testing::QtBackendTest {
 protected:
  int Fk14() { return KeycodeForKeyName(QtX11Display(), "FK14"); }
  unsigned int NumLock() { return NumLockMask(QtX11Display()); }
  // The physical F14 key carries another keysym on the usual maps; xdotool presses it by that one.
  QString F14KeyName() {
    X11Display* display = QtX11Display();
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(display, static_cast<KeyCode>(Fk14()), 1, &perCode);
    QString name = syms != nullptr && syms[0] != NoSymbol ? QString::fromLatin1(XKeysymToString(syms[0]))
                                                            : QString();
    if (syms != nullptr) XFree(syms);
    return name;
  }
  std::unique_ptr<platform::HotkeyRegistration> RegisterCounting(int code, int modifiers, int& count) {
    return backend().Hotkeys().Register(code, modifiers, false, [&count] { ++count; });
  }
  // Whether another client can grab the combination: it cannot while Nolv holds it.
  bool FreeForOthers(int keycode, unsigned int modifiers) {
    OtherClient other;
    if (other.GrabKey(keycode, modifiers) != 0) return false;
    other.UngrabKey(keycode, modifiers);
    return true;
  }
};

// The server's own key repeat, fast, for as long as it lives; the rate the desktop had comes back.
// Set through a client of its own, so that Qt's connection is left as Nolv has it.
class FastKeyRepeat {
 public:
  FastKeyRepeat() {
    XKeyboardState keyboard{};
    XGetKeyboardControl(display(), &keyboard);
    wasOn_ = keyboard.global_auto_repeat == AutoRepeatModeOn;
    saved_ = XkbGetAutoRepeatRate(display(), XkbUseCoreKbd, &delay_, &interval_);
    XAutoRepeatOn(display());
    XkbSetAutoRepeatRate(display(), XkbUseCoreKbd, 100, 20);
    XSync(display(), False);
  }
  ~FastKeyRepeat() {
    if (saved_) XkbSetAutoRepeatRate(display(), XkbUseCoreKbd, delay_, interval_);
    if (!wasOn_) XAutoRepeatOff(display());
    XSync(display(), False);
  }

 private:
  X11Display* display() const { return client_.display(); }
  OtherClient client_;
  bool wasOn_ = true;
  bool saved_ = false;
  unsigned int delay_ = 0, interval_ = 0;
};

// Counts the presses and releases of one key that reach Qt's connection, repeats included.
class RootKeyCounter : public QAbstractNativeEventFilter {
 public:
  explicit RootKeyCounter(int keycode) : keycode_(keycode) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~RootKeyCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_key_press_event_t*>(message);
    if (event->detail != keycode_) return false;
    const int kind = event->response_type & 0x7f;
    if (kind == XCB_KEY_PRESS) ++presses;
    if (kind == XCB_KEY_RELEASE) ++releases;
    return false;
  }
  int presses = 0;
  int releases = 0;

 private:
  int keycode_;
};

// XKB's detectable auto-repeat on Qt's connection, for as long as it lives: the server then repeats
// a held key as presses alone, with no release between them (a toolkit in the process may ask for it).
class DetectableAutoRepeat {
 public:
  DetectableAutoRepeat() { XkbSetDetectableAutoRepeat(QtX11Display(), True, &supported); }
  ~DetectableAutoRepeat() {
    Bool unused = False;
    XkbSetDetectableAutoRepeat(QtX11Display(), False, &unused);
  }
  Bool supported = False;
};

TEST_F(X11HotkeysTest, RegistrationGrabsTheKeyWithEveryLockVariant) {
  int presses = 0;
  auto registration = RegisterCounting(kF14, kCommand, presses);
  ASSERT_TRUE(registration->Active());
  const int key = Fk14();
  const auto held = backend().Hotkeys().Grabs();
  const std::set<X11Hotkeys::Grab> grabs(held.begin(), held.end());
  for (unsigned int lock : {0U, unsigned{LockMask}, NumLock(), LockMask | NumLock()}) {
    EXPECT_TRUE(grabs.count({key, Mod4Mask | lock})) << lock;
    EXPECT_FALSE(FreeForOthers(key, Mod4Mask | lock)) << lock;
  }
  registration.reset();
  EXPECT_TRUE(backend().Hotkeys().Grabs().empty());
  EXPECT_TRUE(FreeForOthers(key, Mod4Mask));
  EXPECT_TRUE(FreeForOthers(key, Mod4Mask | LockMask));
}

TEST_F(X11HotkeysTest, PressingThePhysicalKeyFiresOncePerPress) {
  int presses = 0;
  auto registration = RegisterCounting(kF14, kCommand, presses);
  ASSERT_TRUE(registration->Active());
  const QString key = F14KeyName();
  ASSERT_FALSE(key.isEmpty());
  ASSERT_TRUE(Xdotool({"key", "super+" + key}));
  EXPECT_TRUE(PumpUntil([&] { return presses == 1; }));
  // Held down with detectable auto-repeat on, the key repeats as presses of a key that is still
  // down; the hotkey still fires once.
  FastKeyRepeat repeat;
  DetectableAutoRepeat detectable;
  ASSERT_TRUE(detectable.supported);
  RootKeyCounter server(Fk14());
  ASSERT_TRUE(Xdotool({"keydown", "super", "keydown", key}));
  testing::Pump(800ms);
  ASSERT_TRUE(Xdotool({"keyup", key, "keyup", "super"}));
  testing::Pump(300ms);
  EXPECT_GT(server.presses, 10) << "the server did not repeat the held key";
  EXPECT_EQ(server.releases, 1) << "the server released the key between its repeats";
  EXPECT_EQ(presses, 2);
}

TEST_F(X11HotkeysTest, LockKeysDoNotDisableTheHotkey) {
  int presses = 0;
  auto registration = RegisterCounting(kF14, kCommand, presses);
  const QString key = F14KeyName();
  ASSERT_TRUE(Xdotool({"key", "Caps_Lock"}));
  const bool pressed = Xdotool({"key", "super+" + key});
  const bool fired = PumpUntil([&] { return presses == 1; });
  Xdotool({"key", "Caps_Lock"});
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(fired);
  ASSERT_TRUE(Xdotool({"key", "Num_Lock"}));
  Xdotool({"key", "super+" + key});
  const bool firedWithNumLock = PumpUntil([&] { return presses == 2; });
  Xdotool({"key", "Num_Lock"});
  EXPECT_TRUE(firedWithNumLock);
}

TEST_F(X11HotkeysTest, OtherCombinationsDoNotFire) {
  int presses = 0;
  auto registration = RegisterCounting(kF14, kCommand + kShift, presses);
  const QString key = F14KeyName();
  ASSERT_TRUE(Xdotool({"key", key}));
  ASSERT_TRUE(Xdotool({"key", "super+" + key}));
  ASSERT_TRUE(Xdotool({"key", "ctrl+super+shift+" + key}));
  testing::Pump(300ms);
  EXPECT_EQ(presses, 0);
  ASSERT_TRUE(Xdotool({"key", "super+shift+" + key}));
  EXPECT_TRUE(PumpUntil([&] { return presses == 1; }));
}

TEST_F(X11HotkeysTest, KeysymOnAnotherKeyFiresToo) {
  // A map that gives the keysym F14 to a key of its own: that key is grabbed as well.
  X11Display* display = QtX11Display();
  const int spare = KeycodeForKeyName(display, "FK13");
  int perCode = 0;
  KeySym* saved = XGetKeyboardMapping(display, static_cast<KeyCode>(spare), 1, &perCode);
  KeySym f14[] = {XK_F14};
  XChangeKeyboardMapping(display, spare, 1, f14, 1);
  XSync(display, False);
  int presses = 0;
  auto registration = RegisterCounting(kF14, kCommand, presses);
  const bool grabbed = !FreeForOthers(spare, Mod4Mask);
  const bool pressed = Xdotool({"key", "super+F14"});
  const bool fired = PumpUntil([&] { return presses == 1; });
  XChangeKeyboardMapping(display, spare, perCode, saved, 1);
  XSync(display, False);
  XFree(saved);
  EXPECT_TRUE(grabbed);
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(fired);
  // The map went back: the key is let go once the change has been noticed.
  EXPECT_TRUE(PumpUntil([&] { return FreeForOthers(spare, Mod4Mask); }, 2s));
  EXPECT_FALSE(FreeForOthers(Fk14(), Mod4Mask));
}

TEST_F(X11HotkeysTest, GrabHeldByAnotherClientIsRefusedAndNothingIsLeftGrabbed) {
  const int key = Fk14();
  // The other application holds only the CapsLock variant: Nolv's first grabs succeed and must be
  // undone when the later one fails.
  OtherClient other;
  ASSERT_EQ(other.GrabKey(key, Mod4Mask | LockMask), 0);
  int presses = 0;
  ::testing::internal::CaptureStderr();
  auto registration = RegisterCounting(kF14, kCommand, presses);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(registration->Active());
  EXPECT_NE(err.find("already taken by another application"), std::string::npos) << err;
  EXPECT_TRUE(backend().Hotkeys().Grabs().empty());
  EXPECT_TRUE(FreeForOthers(key, Mod4Mask));
  EXPECT_TRUE(FreeForOthers(key, Mod4Mask | NumLock()));
  // Releasing the refused registration is safe, and leaves the other client's grab alone.
  registration.reset();
  EXPECT_FALSE(FreeForOthers(key, Mod4Mask | LockMask));
  // Nolv is still alive and can register what is free.
  auto other13 = RegisterCounting(kF13, kCommand, presses);
  EXPECT_TRUE(other13->Active());
}

TEST_F(X11HotkeysTest, UnknownKeyCodeIsRefused) {
  int presses = 0;
  ::testing::internal::CaptureStderr();
  auto registration = RegisterCounting(53, kCommand, presses);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(registration->Active());
  EXPECT_NE(err.find("key code 53"), std::string::npos) << err;
  EXPECT_TRUE(backend().Hotkeys().Grabs().empty());
}

TEST_F(X11HotkeysTest, ReleasingOneOfTwoEqualRegistrationsKeepsTheOther) {
  int first = 0, second = 0;
  auto a = RegisterCounting(kF14, kCommand, first);
  auto b = RegisterCounting(kF14, kCommand, second);
  ASSERT_TRUE(a->Active());
  ASSERT_TRUE(b->Active());
  a.reset();
  EXPECT_FALSE(FreeForOthers(Fk14(), Mod4Mask));
  ASSERT_TRUE(Xdotool({"key", "super+" + F14KeyName()}));
  EXPECT_TRUE(PumpUntil([&] { return second == 1; }));
  EXPECT_EQ(first, 0);
}

// Key events as the X server delivers them to the grab on the root window.
xcb_key_press_event_t KeyEvent(uint8_t type, int keycode, unsigned int state) {
  xcb_key_press_event_t event{};
  event.response_type = type;
  event.detail = static_cast<xcb_keycode_t>(keycode);
  event.state = static_cast<uint16_t>(state);
  event.root = event.event = static_cast<xcb_window_t>(X11RootWindow(QtX11Display()));
  return event;
}

TEST_F(X11HotkeysTest, PressWhoseRegistrationEndedBeforeItsEventRunsNothing) {
  int presses = 0;
  auto registration = RegisterCounting(kF14, kCommand, presses);
  auto press = KeyEvent(XCB_KEY_PRESS, Fk14(), Mod4Mask);
  backend().Hotkeys().nativeEventFilter("xcb_generic_event_t", &press, nullptr);
  registration.reset();  // the press is posted, not yet run
  testing::Pump(100ms);
  EXPECT_EQ(presses, 0);
}

TEST_F(X11HotkeysTest, HeldKeyFiresOnceHoweverLongTheServerRepeatsIt) {
  FastKeyRepeat repeat;
  const QString key = F14KeyName();
  // A press whose handler returns at once, and one that keeps the loop busy while the repeats
  // queue up, as the fades of a real press do.
  for (const auto busy : {0ms, 700ms}) {
    SCOPED_TRACE(busy.count());
    int presses = 0;
    auto registration = backend().Hotkeys().Register(kF14, kCommand, false, [&presses, busy] {
      if (presses++ == 0) std::this_thread::sleep_for(busy);
    });
    ASSERT_TRUE(registration->Active());
    RootKeyCounter server(Fk14());
    ASSERT_TRUE(Xdotool({"keydown", "super", "keydown", key}));
    testing::Pump(800ms);
    ASSERT_TRUE(Xdotool({"keyup", key, "keyup", "super"}));
    testing::Pump(300ms);
    EXPECT_GT(server.presses, 10) << "the server did not repeat the held key";
    EXPECT_GE(server.releases, server.presses - 1) << "the server repeated without releases";
    EXPECT_EQ(presses, 1);
    // Let go, the next press fires again.
    ASSERT_TRUE(Xdotool({"key", "super+" + key}));
    EXPECT_TRUE(PumpUntil([&] { return presses == 2; }));
    testing::Pump(200ms);
    EXPECT_EQ(presses, 2);
  }
}

// A window that has taken the keyboard, as an open menu does.
class KeyboardGrabber : public QWidget {
 public:
  void keyPressEvent(QKeyEvent* event) override {
    ++keyPresses;
    QWidget::keyPressEvent(event);
  }
  int keyPresses = 0;
};

TEST_F(X11HotkeysTest, KeysThatGoToAWindowOfOursDoNotFire) {
  int presses = 0;
  auto registration = RegisterCounting(kF14, kCommand, presses);
  KeyboardGrabber window;
  window.resize(100, 100);
  window.show();
  ASSERT_TRUE(PumpUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
  window.grabKeyboard();
  testing::Pump(100ms);
  ASSERT_TRUE(Xdotool({"key", "super+" + F14KeyName()}));
  // The key events still reach Qt, which delivers them to the window.
  EXPECT_TRUE(PumpUntil([&] { return window.keyPresses > 0; }));
  window.releaseKeyboard();
  testing::Pump(100ms);
  EXPECT_EQ(presses, 0);
}

// Hotkey objects of the program on this backend.
class X11PressTest : public X11HotkeysTest {
 protected:
  bool InstallAsCurrent() const override { return true; }
};

// Presses and releases the keys with xdotool as a plain process, without running Qt's loop meanwhile:
// the key is up again before anything reacts to the press.
int PressWithoutPumping(const QString& keys) {
  return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

TEST_F(X11PressTest, APressMadeWhileAnotherRunsIsDropped) {
  // The first press presses the hotkey again. Its fades block the loop, so that key is read only
  // once the press has ended; its alert runs a modal loop, which reads the key at once.
  struct Press : plugins::HotKeyMBS {
    using HotKeyMBS::HotKeyMBS;
    void Event_KeyDown() override {
      if (++presses > 1) return;
      if (modalLoop) {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, [this] { PressWithoutPumping(keys); });
        QTimer::singleShot(700, &loop, &QEventLoop::quit);
        loop.exec();
      } else {
        PressWithoutPumping(keys);
        std::this_thread::sleep_for(300ms);
      }
    }
    QString keys;
    bool modalLoop = false;
    int presses = 0;
  };
  for (const bool modalLoop : {false, true}) {
    SCOPED_TRACE(modalLoop ? "modal loop" : "loop blocked");
    Press hotkey(kF14, kCommand);
    ASSERT_NE(hotkey.Handle(), 0);
    hotkey.keys = "super+" + F14KeyName();
    hotkey.modalLoop = modalLoop;
    ASSERT_EQ(PressWithoutPumping(hotkey.keys), 0);
    ASSERT_TRUE(PumpUntil([&] { return hotkey.presses > 0; }));
    testing::Pump(500ms);
    EXPECT_EQ(hotkey.presses, 1);
    // Once the press has ended, the next one fires.
    ASSERT_EQ(PressWithoutPumping(hotkey.keys), 0);
    EXPECT_TRUE(PumpUntil([&] { return hotkey.presses == 2; }));
  }
}

TEST(X11ServerTime, APressIsTakenForOneMadeDuringTheLastPressOnlyWithinItsTimes) {
  // The server's clock counts milliseconds in 32 bits and wraps after 49.7 days; a press weeks after
  // the last one may carry a smaller time stamp than that press's end, and must still run.
  constexpr uint32_t kDay = 24U * 60 * 60 * 1000;
  constexpr uint32_t kBegan = 1'000'000, kEnded = 1'004'000;
  struct Case {
    const char* what;
    uint32_t time, began, ended;
    bool within;
  };
  const Case cases[] = {
      {"during the press", kBegan + 1500, kBegan, kEnded, true},
      {"with the press's own key", kBegan, kBegan, kEnded, true},
      {"at its end", kEnded, kBegan, kEnded, true},
      {"just after its end", kEnded + 1, kBegan, kEnded, false},
      {"an hour later", kEnded + kDay / 24, kBegan, kEnded, false},
      {"25 days later", kEnded + 25 * kDay, kBegan, kEnded, false},
      {"40 days later", kEnded + 40 * kDay, kBegan, kEnded, false},
      {"during a press across the wrap", 0x10, 0xFFFFFF00U, 0x100, true},
      {"after a press across the wrap", 0x101, 0xFFFFFF00U, 0x100, false},
      {"25 days after a press across the wrap", 0x100 + 25 * kDay, 0xFFFFFF00U, 0x100, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ServerTimeWithin(c.time, c.began, c.ended), c.within) << c.what;
  }
}

}  // namespace
}  // namespace nolv::qt
