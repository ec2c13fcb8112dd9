/*
 * Helpers shared by the Qt backend tests. They create the process's single QApplication and spin
 * Qt's events until a condition holds or time runs out. They run external programs while events
 * keep being served, and write known gamma ramps through XRandR. OtherClient is a second X
 * connection that grabs keys, and QtBackendTest gives each test a fresh QtBackend. PumpUntil
 * underlies Pump and Run. SetUp must run before backend() is used; TearDown either destroys the
 * backend the fixture still owns or uninstalls the one handed to the platform.
 */
#include "qt_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace nolv::qt::testing {

void EnsureQtApp() {
  if (QCoreApplication::instance() != nullptr) return;
  // These are static because QApplication keeps references to argc and argv for as long as it
  // exists.
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  // Forces the xcb platform plugin, since these tests talk to the X server directly.
  qputenv("QT_QPA_PLATFORM", "xcb");
  // Never destroyed: Qt tears down its xcb connection badly from static destructors.
  new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    // done() is asked once more at the timeout, so a condition met during the last pump still
    // counts as success.
    if (timer.elapsed() > timeout.count()) return done();
    // Each pass handles events for at most 10 ms and then sleeps 1 ms, so the timeout is overshot
    // by roughly one pass at most.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

void Pump(std::chrono::milliseconds duration) {
  // The condition is never true, so this always runs for the full duration.
  PumpUntil([] { return false; }, duration);
}

CommandResult Run(const QString& program, const QStringList& args, const QByteArray& input,
                  std::chrono::milliseconds timeout) {
  CommandResult result;
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(program, args);
  // If the program does not start within 5 s, status stays at -1.
  if (!process.waitForStarted(5000)) return result;
  // A null array leaves stdin open and untouched; an empty but non-null one writes nothing and
  // closes stdin, so the program sees end of input.
  if (!input.isNull()) {
    process.write(input);
    process.closeWriteChannel();
  }
  QByteArray out;
  const bool finished = PumpUntil(
      [&] {
        // stdout is drained on every pass while events keep being served, not only once at the
        // end.
        out += process.readAllStandardOutput();
        return process.state() == QProcess::NotRunning;
      },
      timeout);
  // Picks up output that arrived between the last drain and the program's exit.
  out += process.readAllStandardOutput();
  // On timeout the process is killed and given up to 1 s to end; status stays -1 and any output is
  // dropped.
  if (!finished) {
    process.kill();
    process.waitForFinished(1000);
    return result;
  }
  // A crash counts as -1, so a status of 0 means a normal exit with code 0.
  result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = out;
  return result;
}

X11Gamma::Ramps SetGammaRamps(X11Gamma::Ramps ramps) {
  Display* display = QtX11Display();
  if (display == nullptr) return {};
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
  if (resources == nullptr) return {};
  for (int c = 0; c < resources->ncrtc; ++c) {
    const int size = XRRGetCrtcGammaSize(display, resources->crtcs[c]);
    if (size < 2) continue;
    // With no ramps given, the first CRTC whose size is at least 2 fixes the ramp length. Example
    // for size 256: at i=255 red is 65535, green 32767 and blue 0; at i=0 red is 0 and blue 65535.
    if (ramps.red.empty()) {
      for (int i = 0; i < size; ++i) {
        const auto value = static_cast<unsigned short>(i * 65535 / (size - 1));
        ramps.red.push_back(value);
        ramps.green.push_back(static_cast<unsigned short>(value / 2));
        ramps.blue.push_back(static_cast<unsigned short>(65535 - value));
      }
    }
    // CRTCs whose gamma size differs from the ramp's length are left as they are.
    if (size != static_cast<int>(ramps.red.size())) continue;
    XRRCrtcGamma* gamma = XRRAllocGamma(size);
    std::copy(ramps.red.begin(), ramps.red.end(), gamma->red);
    std::copy(ramps.green.begin(), ramps.green.end(), gamma->green);
    std::copy(ramps.blue.begin(), ramps.blue.end(), gamma->blue);
    XRRSetCrtcGamma(display, resources->crtcs[c], gamma);
    XRRFreeGamma(gamma);
  }
  XRRFreeScreenResources(resources);
  // XSync makes the server apply the ramps before the caller reads them back.
  XSync(display, False);
  return ramps;
}

bool Xdotool(const QStringList& args) { return Run(QStringLiteral("xdotool"), args).status == 0; }

// Opens its own connection to the display named by DISPLAY, separate from Qt's, so its grabs
// compete with the test process's.
OtherClient::OtherClient() : display_(XOpenDisplay(nullptr)) {}

OtherClient::~OtherClient() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

int OtherClient::GrabKey(int keycode, unsigned int modifiers) {
  // The trap collects X errors raised by the grab, such as BadAccess when the key is already
  // grabbed; Sync returns that code.
  X11ErrorTrap trap(display_);
  XGrabKey(display_, keycode, modifiers, DefaultRootWindow(display_), False, GrabModeAsync,
           GrabModeAsync);
  return trap.Sync();
}

void OtherClient::UngrabKey(int keycode, unsigned int modifiers) {
  X11ErrorTrap trap(display_);
  XUngrabKey(display_, keycode, modifiers, DefaultRootWindow(display_));
  trap.Sync();
}

void QtBackendTest::SetUp() {
  const char* display = std::getenv("DISPLAY");
  // Without a non-empty DISPLAY, the test is skipped before any Qt object is made.
  if (display == nullptr || *display == '\0') GTEST_SKIP() << "needs an X server (DISPLAY)";
  // A Nolv of its own, apart from any real one on the same display.
  setenv("NOLV_INSTANCE_NAME", ("nolv-test-" + std::to_string(getpid())).c_str(), 1);
  EnsureQtApp();
  // owned_ holds the backend until, if InstallAsCurrent is true, ownership moves to the platform;
  // backend_ keeps pointing at it either way.
  owned_ = std::make_unique<QtBackend>();
  backend_ = owned_.get();
  backend_->Loop().Initialize(0, nullptr);
  // A 1 ms tick makes multi-step gamma fades in tests finish quickly.
  backend_->Gamma().SetTickDuration(1ms);
  if (InstallAsCurrent()) platform::InstallBackend(std::move(owned_));
}

void QtBackendTest::TearDown() {
  // owned_ is non-empty only when the backend was not installed; otherwise it is uninstalled from
  // the platform.
  if (owned_) {
    owned_.reset();
  } else if (backend_ != nullptr) {
    platform::InstallBackend(nullptr);
  }
  backend_ = nullptr;
  // Lets queued events run out before the next test builds a new backend.
  Pump(20ms);
}

}  // namespace nolv::qt::testing
