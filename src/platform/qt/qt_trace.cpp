/*
 * Writes timestamped diagnostic lines to stderr when tracing is switched on.
 */
#include "platform/qt/qt_trace.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace nolv::qt {

bool TraceEnabled() {
  // Read once, on the first call; later changes to NOLV_TRACE have no effect.
  static const bool enabled = [] {
    const char* value = std::getenv("NOLV_TRACE");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
  }();
  return enabled;
}

void Trace(const std::string& message) {
  if (!TraceEnabled()) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // For example, 12 s and 345678000 ns give 12345.678.
  const double ms = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  std::fprintf(stderr, "nolv: [%.3f] %s\n", ms, message.c_str());
  std::fflush(stderr);
}

}  // namespace nolv::qt
