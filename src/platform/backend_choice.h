#pragma once
// Which backend a process runs on: "--backend=NAME" among its arguments (the last one wins), else
// the NOLV_BACKEND environment variable when it is not empty, else "qt" when DISPLAY is set (an X11
// session) and "headless" without one.

#include <string>

namespace nolv::platform {

// `environment` answers a variable's value, or nullptr when it is not set.
std::string ChooseBackendName(int argc, const char* const* argv,
                              const char* (*environment)(const char* name));

}  // namespace nolv::platform
