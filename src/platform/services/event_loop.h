#pragma once
#include <functional>

namespace nolv::platform {

// The application's event loop, on the main thread.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Prepares the backend before any framework object exists (the qt backend makes its QApplication
  // here). argc/argv are the process's, unchanged. Raises framework::RuntimeException on failure.
  virtual void Initialize(int argc, char** argv) = 0;
  // Runs the loop. `open` is called once, from inside the loop, as the application's Open event. Every
  // event (`open`, posted tasks, window and menu events) runs through framework::RunEventHandler
  // (platform/framework/runtime.h), which hands what it raises to the framework's default handling
  // (stderr and a message box) and drains the autorelease pool; nothing reaches the toolkit. Returns
  // the exit status when Quit was called.
  virtual int Run(const std::function<void()>& open) = 0;
  // Ends Run after the current event with the given status.
  virtual void Quit(int status = 0) = 0;
  // Runs `task` on the main thread after the current event (hotkey presses, menu commands and window
  // events arrive this way).
  virtual void Post(std::function<void()> task) = 0;
};

}  // namespace nolv::platform
