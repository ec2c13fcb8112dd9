#pragma once
// The application's event loop on Qt: one QApplication, made by Initialize, whose loop runs every
// event of the program on the main thread.

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/event_loop.h"

class QApplication;

namespace nolv::qt {

class X11ConnectionLoss;

class QtEventLoop : public platform::EventLoop {
 public:
  QtEventLoop();
  ~QtEventLoop() override;

  // Makes the QApplication on the xcb platform (X11 only), or adopts one that exists already (tests).
  // Raises framework::RuntimeException when no X display can be opened. A QApplication made here ends
  // the process when its X server goes away (see x11_connection_loss.h).
  void Initialize(int argc, char** argv) override;
  int Run(const std::function<void()>& open) override;
  void Quit(int status = 0) override;
  void Post(std::function<void()> task) override;

  // Asked by Run before it raises Open: false ends Run at once with status 0 and Open never comes
  // (another instance already runs and was told to come forward).
  void SetStartGate(std::function<bool()> gate);
  // Runs after the loop has ended, before Run returns (restores what the process changed on the
  // display). Hooks run in the order they were added.
  void AddShutdownHook(std::function<void()> hook);
  // Runs as an event of its own once Open has been handled.
  void AddOpenedHook(std::function<void()> hook);

  // Runs `task` as an event handler through the framework's exception routine (what it raises is
  // reported and goes no further: Qt must never see an exception); the autorelease pool is drained
  // afterwards.
  static void RunGuarded(const std::function<void()>& task);

 private:
  int argc_ = 0;
  std::unique_ptr<QApplication> ownApp_;
  // After ownApp_: it lets go while the X connection still exists.
  std::unique_ptr<X11ConnectionLoss> connectionLoss_;
  std::function<bool()> startGate_;
  std::vector<std::function<void()>> shutdownHooks_;
  std::vector<std::function<void()>> openedHooks_;
};

}  // namespace nolv::qt
