#pragma once
// While a FileSizeLimit lives, writing past `bytes` into any file fails with EFBIG, as on a full disk.
// Unlike permissions, this also stops root, so failed writes can be tested in every environment.

#include <signal.h>
#include <sys/resource.h>

namespace nolv::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &mOld);
    mOldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = mOld;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &mOld);
    signal(SIGXFSZ, mOldHandler);
  }

 private:
  rlimit mOld{};
  sighandler_t mOldHandler;
};

}  // namespace nolv::testing
