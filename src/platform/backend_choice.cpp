/*
 * Picks the backend name from the arguments first, then the environment, then whether a display is
 * present.
 */
#include "platform/backend_choice.h"

#include <string_view>

namespace nolv::platform {

std::string ChooseBackendName(int argc, const char* const* argv,
                              const char* (*environment)(const char* name)) {
  constexpr std::string_view kOption = "--backend=";
  std::string chosen;
  // Starts at index 1 to skip the program name and overwrites chosen on each match, so the last
  // --backend= wins; a null entry ends the scan early.
  for (int i = 1; i < argc && argv != nullptr; ++i) {
    if (argv[i] == nullptr) break;
    const std::string_view arg = argv[i];
    if (arg.substr(0, kOption.size()) == kOption) chosen = std::string(arg.substr(kOption.size()));
  }
  // An empty value, including a trailing bare --backend= after an earlier one, falls through to
  // the environment as if no option were given.
  if (!chosen.empty()) return chosen;
  if (const char* named = environment("NOLV_BACKEND"); named != nullptr && *named != '\0')
    return named;
  const char* display = environment("DISPLAY");
  return display != nullptr && *display != '\0' ? "qt" : "headless";
}

}  // namespace nolv::platform
