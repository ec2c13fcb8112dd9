#pragma once
// Diagnostic lines on stderr, only when NOLV_TRACE is set (and not "0"): what the desktop backend did
// and when, for the end-to-end tests and for users chasing a hotkey that does not fire. Each line is
// "nolv: [<CLOCK_MONOTONIC in ms>] <message>", comparable with other processes' monotonic clocks.

#include <string>

namespace nolv::qt {

bool TraceEnabled();
void Trace(const std::string& message);

}  // namespace nolv::qt
