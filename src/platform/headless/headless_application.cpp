/*
 * Starts with the running test program's own path, read through the process's executable link; it
 * stays empty when that fails.
 */
#include "platform/headless/headless_application.h"

#include <filesystem>
#include <system_error>

namespace nolv::headless {

HeadlessApplication::HeadlessApplication() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) executablePath_ = self.string();
}

}  // namespace nolv::headless
