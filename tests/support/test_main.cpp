#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "support/test_environment.h"

namespace nolv::testing {

namespace {
std::filesystem::path& CurrentHome() {
  static std::filesystem::path home;
  return home;
}

// Gives back read, write and search rights below `dir` so that a test that made a file unreadable
// does not leave it behind.
void MakeRemovable(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  for (auto it = std::filesystem::recursive_directory_iterator(
           dir, std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
}

class FreshHomeListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    std::string pattern = (std::filesystem::temp_directory_path() / "nolv-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    CurrentHome() = pattern;
    setenv("HOME", pattern.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (CurrentHome() / ".config").c_str(), 1);
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C", 1);
    ResetPlatform();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    // The test's module state goes while its backend is still there, not at process exit, when the
    // backend may already be gone.
    ResetPlatform();
    std::error_code ec;
    MakeRemovable(CurrentHome());
    std::filesystem::remove_all(CurrentHome(), ec);
  }
};
}  // namespace

const std::filesystem::path& TestHome() { return CurrentHome(); }

}  // namespace nolv::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new nolv::testing::FreshHomeListener);
  return RUN_ALL_TESTS();
}
