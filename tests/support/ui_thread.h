#pragma once
// Tables of user-interface operations for the main-thread tests: each operation, run on a thread of
// its own, must raise ThreadAccessingUIException naming it; run on the main thread, nothing.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <span>
#include <string>
#include <thread>

#include "platform/framework/exceptions.h"

namespace nolv::testing {

struct UIOperation {
  const char* name;  // as the exception names it: "Window.Title"
  std::function<void()> call;
};

// Runs `work` on a thread of its own and answers what it raised (nullptr when nothing).
inline std::exception_ptr OnAnotherThread(const std::function<void()>& work) {
  std::exception_ptr raised;
  std::thread([&] {
    try {
      work();
    } catch (...) {
      raised = std::current_exception();
    }
  }).join();
  return raised;
}

// The message of a ThreadAccessingUIException; "" when `raised` is nothing or another exception.
inline std::string ThreadAccessMessage(const std::exception_ptr& raised) {
  if (!raised) return "";
  try {
    std::rethrow_exception(raised);
  } catch (const framework::ThreadAccessingUIException& e) {
    return e.Message;
  } catch (...) {
    return "";
  }
}

inline void ExpectRaiseOffTheMainThread(std::span<const UIOperation> operations) {
  for (const UIOperation& operation : operations) {
    SCOPED_TRACE(operation.name);
    EXPECT_EQ(ThreadAccessMessage(OnAnotherThread(operation.call)),
              std::string(operation.name) + " was called from a thread other than the main thread.");
  }
}

inline void ExpectRaiseNothingOnTheMainThread(std::span<const UIOperation> operations) {
  for (const UIOperation& operation : operations) {
    SCOPED_TRACE(operation.name);
    EXPECT_NO_THROW(operation.call());
  }
}

}  // namespace nolv::testing
