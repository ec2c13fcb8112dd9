#pragma once
// SIGINT, SIGTERM and SIGHUP turned into events of the loop (self-pipe + QSocketNotifier): the signal
// handler only writes a byte, everything else (X requests, quitting) happens on the main thread.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace nolv::qt {

class QtSignalWatch {
 public:
  // `onSignal` runs on the main thread with the signal number, once per signal delivered.
  explicit QtSignalWatch(std::function<void(int)> onSignal);
  QtSignalWatch(const QtSignalWatch&) = delete;
  QtSignalWatch& operator=(const QtSignalWatch&) = delete;
  // Puts the previous dispositions back.
  ~QtSignalWatch();

  // True from the moment a watched signal arrives for as long as the watch lives: the process is
  // ending. Safe to poll from a busy loop on the main thread (the gamma fade), which cannot wait for
  // the signal's event.
  static bool Arrived();
  // Raises framework::EventInterrupted once a watched signal has arrived. The services that begin a
  // step of a press (a clipboard read or write, a dialog) call it first, so that a press the signal
  // interrupts goes no further: the clipboard keeps its owner and no alert comes up.
  static void InterruptIfArrived();
  // A descriptor that becomes readable when a watched signal arrives (-1 before the first watch), for
  // a wait that cannot go back to the loop, such as one for a clipboard owner, to poll beside its own.
  static int WakeFd();

 private:
  void Drain();

  std::function<void(int)> onSignal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace nolv::qt
