/*
 * Installs a handler for SIGINT, SIGTERM and SIGHUP that sets a flag and writes the signal number
 * into a non-blocking socket pair. A QSocketNotifier on the read end calls Drain on the main
 * thread, and Drain passes each byte to the callback. The pair and the flag are process-wide and
 * shared by every watch.
 */
#include "platform/qt/qt_signal_watch.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/framework/runtime.h"

namespace nolv::qt {

namespace {
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

int g_pipe[2] = {-1, -1};
volatile sig_atomic_t g_arrived = 0;
struct sigaction g_previous[sizeof(kSignals) / sizeof(kSignals[0])];

// errno is saved and restored because write may change it in the middle of the code that was
// interrupted.
void OnSignal(int signo) {
  const int saved = errno;
  g_arrived = 1;
  const unsigned char byte = static_cast<unsigned char>(signo);
  // Non-blocking: when the pipe is full the main thread has enough to wake up on.
  [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
  errno = saved;
}
}  // namespace

QtSignalWatch::QtSignalWatch(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
  if (g_pipe[0] < 0) {
    // On failure neither the notifier nor the handlers are installed, and the destructor then does
    // nothing.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pipe) != 0) return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls restart instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(kSignals[i], &action, &g_previous[i]);
  }
}

QtSignalWatch::~QtSignalWatch() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  notifier_.reset();
  g_arrived = 0;
}

bool QtSignalWatch::Arrived() { return g_arrived != 0; }

void QtSignalWatch::InterruptIfArrived() {
  if (Arrived()) throw framework::EventInterrupted{};
}

int QtSignalWatch::WakeFd() { return g_pipe[0]; }

void QtSignalWatch::Drain() {
  unsigned char byte = 0;
  // Reads until the non-blocking read finds nothing, and calls the callback once per byte.
  while (read(g_pipe[0], &byte, 1) == 1) {
    if (onSignal_) onSignal_(byte);
  }
}

}  // namespace nolv::qt
