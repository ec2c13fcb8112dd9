#pragma once
// The preferences file of a Nolv started under the executable name `appName`, inside the current
// test's temporary home: where it lies, and its bytes written and read as they are on disk.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/test_environment.h"

namespace nolv::testing {

inline std::filesystem::path PrefsFileOf(const std::string& appName) {
  return TestHome() / ".config" / appName / (appName + ".pref");
}

inline void WritePrefsFileOf(const std::string& appName, const std::string& text) {
  std::filesystem::create_directories(PrefsFileOf(appName).parent_path());
  std::ofstream(PrefsFileOf(appName), std::ios::binary) << text;
}

// The file's bytes; nullopt when there is no file (or it cannot be opened).
inline std::optional<std::string> ReadPrefsFileOf(const std::string& appName) {
  std::ifstream in(PrefsFileOf(appName), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace nolv::testing
