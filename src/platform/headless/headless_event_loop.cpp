/*
 * A single-threaded task queue in place of the platform's event loop. Run raises Open, drains the
 * queue, runs the test's idle script once unless the loop was quit, drains again, and answers the
 * quit status, or 0 when there is none. Only the first Quit counts, and draining stops as soon as
 * a status is set.
 */
#include "platform/headless/headless_event_loop.h"

#include "platform/framework/exceptions.h"
#include "platform/framework/runtime.h"

namespace nolv::headless {

void HeadlessEventLoop::Initialize(int, char**) { ++initializeCount_; }

int HeadlessEventLoop::Run(const std::function<void()>& open) {
  if (running_) throw framework::RuntimeException("The event loop is running already.");
  running_ = true;
  quitStatus_.reset();
  // Clears running_ also when a task or the script throws, so Run can be entered again afterwards.
  struct Stop {
    bool& flag;
    ~Stop() { flag = false; }
  } stop{running_};

  RunEvent(open);
  RunUntilIdle();
  if (!quitStatus_ && script_) {
    // The script is the user: what it raises is a failed test, not an application error, so it
    // leaves the loop unguarded.
    auto script = std::move(script_);
    script_ = nullptr;
    script();
    RunUntilIdle();
  }
  const int status = quitStatus_.value_or(0);
  // Tasks left over after a quit are dropped, so they cannot run in a later Run.
  queue_.clear();
  return status;
}

void HeadlessEventLoop::Quit(int status) {
  if (!quitStatus_) quitStatus_ = status;
}

void HeadlessEventLoop::Post(std::function<void()> task) { queue_.push_back(std::move(task)); }

int HeadlessEventLoop::RunUntilIdle() {
  int ran = 0;
  // Tasks that a running task posts join the back of the queue and run in the same call.
  while (!queue_.empty() && !quitStatus_) {
    auto task = std::move(queue_.front());
    queue_.pop_front();
    RunEvent(task);
    ++ran;
  }
  return ran;
}

void HeadlessEventLoop::RunEvent(const std::function<void()>& task) {
  framework::RunEventHandler(task);
}

}  // namespace nolv::headless
