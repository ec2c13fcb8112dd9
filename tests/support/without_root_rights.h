#pragma once
// Permission checks do not stop root, so as root the scope runs with an ordinary user's rights: the
// test's home is handed to "nobody" and the effective user switched to it until the scope ends. As
// any other user the scope changes nothing.

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "support/test_environment.h"

namespace nolv::testing {

class WithoutRootRights {
 public:
  WithoutRootRights() {
    if (geteuid() != 0) return;
    constexpr uid_t kNobody = 65534;
    namespace fs = std::filesystem;
    std::error_code ec;
    lchown(TestHome().c_str(), kNobody, kNobody);
    for (auto it = fs::recursive_directory_iterator(TestHome(), ec);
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

}  // namespace nolv::testing
