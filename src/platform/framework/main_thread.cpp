#include "platform/framework/main_thread.h"

#include <atomic>
#include <string>
#include <thread>

#include "platform/framework/exceptions.h"

namespace nolv::framework {

namespace {

// Atomic: a worker thread may ask while the runtime's start-up records.
std::atomic<std::thread::id>& MainThread() {
  static std::atomic<std::thread::id> id{std::this_thread::get_id()};
  return id;
}

// Static initialisation runs on the process's first thread, before any other can exist, so the
// main thread is known also to code that uses the framework without starting its runtime.
[[maybe_unused]] const bool kRecordedAtLoad = (MainThread(), true);

}  // namespace

void _RecordMainThread() { MainThread().store(std::this_thread::get_id()); }

bool IsMainThread() { return MainThread().load() == std::this_thread::get_id(); }

void CheckMainThread(std::string_view operation) {
  if (IsMainThread()) return;
  throw ThreadAccessingUIException(std::string(operation) +
                                   " was called from a thread other than the main thread.");
}

}  // namespace nolv::framework
