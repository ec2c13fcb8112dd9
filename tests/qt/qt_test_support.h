#pragma once
// Support for the tests of the Qt + X11 backend: they run on a real X server (Xvfb in CI), share the
// test program's one QApplication and drive the server with the command-line tools xdotool and xclip.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/qt_backend_impl.h"
#include "platform/qt/x11_display.h"

namespace nolv::qt::testing {

using namespace std::chrono_literals;

// Makes the QApplication on first use (Qt allows one per process).
void EnsureQtApp();
// Processes Qt's events until `done` answers true or `timeout` has passed; answers done().
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s);
// Processes Qt's events for `duration`.
void Pump(std::chrono::milliseconds duration);

struct CommandResult {
  int status = -1;  // exit status; -1 when it did not start or did not finish in time
  QByteArray out;
};
// Runs a program while this process keeps serving its events (it may own the selection the program
// asks for).
CommandResult Run(const QString& program, const QStringList& args, const QByteArray& input = {},
                  std::chrono::milliseconds timeout = 10s);
// Sets these ramps on every CRTC of their size (a fresh Xvfb starts with a ramp that is no identity
// ramp at all); an uneven, known ramp for the tests when `ramps` is empty. Answers what was set.
X11Gamma::Ramps SetGammaRamps(X11Gamma::Ramps ramps = {});
// xdotool with the arguments; true when it succeeded.
bool Xdotool(const QStringList& args);

// A second client of the X server, as another application on the desktop would be.
class OtherClient {
 public:
  OtherClient();
  ~OtherClient();
  X11Display* display() const { return display_; }
  // Grabs keycode+modifiers on the root window; answers the X error code (0: granted).
  int GrabKey(int keycode, unsigned int modifiers);
  void UngrabKey(int keycode, unsigned int modifiers);

 private:
  X11Display* display_;
};

// Each test gets a fresh Qt backend on the shared QApplication; skipped without an X server.
class QtBackendTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QtBackend& backend() { return *backend_; }
  // Whether the backend becomes the platform's current one (menus and responders are reached
  // through it); otherwise the test program's headless backend stays current.
  virtual bool InstallAsCurrent() const { return false; }

 private:
  std::unique_ptr<QtBackend> owned_;
  QtBackend* backend_ = nullptr;
};

}  // namespace nolv::qt::testing
