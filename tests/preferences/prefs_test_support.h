#pragma once
// Paths and file helpers shared by the preferences tests. The application name is "Nolv", so the
// store's file is <XDG_CONFIG_HOME>/Nolv/Nolv.pref in the test's fresh home.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_environment.h"
#include "support/without_root_rights.h"

namespace nolv::Preferences::test {

namespace fs = std::filesystem;

inline fs::path ConfigFolder() { return nolv::testing::TestHome() / ".config"; }
inline fs::path AppFolder() { return ConfigFolder() / "Nolv"; }
inline fs::path PrefsFile() { return AppFolder() / "Nolv.pref"; }

inline std::string ReadFile(const fs::path& path) {
  std::string text(fs::file_size(path), '\0');
  std::ifstream(path, std::ios::binary)
      .read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

inline void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> FolderContents(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

using nolv::testing::WithoutRootRights;

}  // namespace nolv::Preferences::test
