#pragma once
// A single-threaded event loop for tests. Run raises Open, works through the posted events until
// none is left, then hands control to the test's script (SetIdleScript) from inside the loop; when
// the script returns, the loop finishes what is posted and ends. Without a script the loop ends as
// soon as it is idle, so that a headless run never waits for events that cannot come.

#include <deque>
#include <functional>
#include <optional>

#include "platform/services/event_loop.h"

namespace nolv::headless {

class HeadlessEventLoop : public platform::EventLoop {
 public:
  void Initialize(int argc, char** argv) override;
  int Run(const std::function<void()>& open) override;
  void Quit(int status = 0) override;
  void Post(std::function<void()> task) override;

  // Control interface.
  // Called once, inside Run, when the loop is first idle after Open.
  void SetIdleScript(std::function<void()> script) { script_ = std::move(script); }
  // Runs posted events (and the events they post) until none is left or Quit was called. Answers
  // how many ran. Usable inside the script and, outside Run, to flush what a test posted.
  int RunUntilIdle();
  bool Running() const { return running_; }
  bool QuitRequested() const { return quitStatus_.has_value(); }
  int InitializeCount() const { return initializeCount_; }
  std::size_t Pending() const { return queue_.size(); }

 private:
  void RunEvent(const std::function<void()>& task);

  std::deque<std::function<void()>> queue_;
  std::function<void()> script_;
  std::optional<int> quitStatus_;
  bool running_ = false;
  int initializeCount_ = 0;
};

}  // namespace nolv::headless
