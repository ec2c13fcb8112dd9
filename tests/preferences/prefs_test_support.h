#pragma once
// Paths and file helpers shared by the preferences tests. The application name is "Nolv", so the
// store's file is <XDG_CONFIG_HOME>/Nolv/Nolv.pref in the test's fresh home.

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/test_environment.h"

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

// Permission checks do not stop root, so as root the scope runs with an ordinary user's rights: the
// test's home is handed to "nobody" and the effective user switched to it until the scope ends.
class WithoutRootRights {
 public:
  WithoutRootRights() {
    if (geteuid() != 0) return;
    constexpr uid_t kNobody = 65534;
    std::error_code ec;
    lchown(nolv::testing::TestHome().c_str(), kNobody, kNobody);
    for (auto it = fs::recursive_directory_iterator(nolv::testing::TestHome(), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      lchown(it->path().c_str(), kNobody, kNobody);
    }
    mDropped = seteuid(kNobody) == 0;
  }
  WithoutRootRights(const WithoutRootRights&) = delete;
  WithoutRootRights& operator=(const WithoutRootRights&) = delete;
  ~WithoutRootRights() {
    if (mDropped) static_cast<void>(seteuid(0));
  }

 private:
  bool mDropped = false;
};

}  // namespace nolv::Preferences::test
