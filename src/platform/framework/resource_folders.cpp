/*
 * ResourceFolders builds its ordered list afresh on each call and FindResource takes the first
 * folder holding the file. The installed data folder comes first, found relative to the
 * executable. The checkout and generated folders follow only when the build defines all three
 * folders and the executable lies in the build folder.
 */
#include "platform/framework/resource_folders.h"

#include <algorithm>
#include <system_error>

// The build gives the install layout's path from the executable's folder to Nolv's data folder.
#ifndef NOLV_DATA_FROM_BIN
#define NOLV_DATA_FROM_BIN "../share/nolv"
#endif

namespace nolv::framework {

namespace {

// When the /proc/self/exe link cannot be read the path is empty, and no folder is listed at all.
std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// Whether `inner` is `outer` or lies below it, after resolving symbolic links and "..".
[[maybe_unused]] bool LiesWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  std::error_code ec;
  const std::filesystem::path a = std::filesystem::weakly_canonical(inner, ec);
  if (ec) return false;
  const std::filesystem::path b = std::filesystem::weakly_canonical(outer, ec);
  // An empty outer path is refused: mismatch would stop at once and every path would count as
  // lying within it.
  if (ec || b.empty()) return false;
  // Paths are compared by whole components, so /a/b/c lies within /a/b but /a/bc does not.
  auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}

}  // namespace

std::vector<std::filesystem::path> ResourceFolders() {
  std::vector<std::filesystem::path> folders;
  const std::filesystem::path exe = ExecutableFolder();
  // lexically_normal folds the "..": /opt/nolv/bin/../share/nolv becomes /opt/nolv/share/nolv.
  if (!exe.empty()) folders.push_back((exe / NOLV_DATA_FROM_BIN).lexically_normal());
#if defined(NOLV_BUILD_DIR) && defined(NOLV_RESOURCE_DIR) && defined(NOLV_GENERATED_RESOURCE_DIR)
  if (!exe.empty() && LiesWithin(exe, NOLV_BUILD_DIR)) {
    folders.emplace_back(NOLV_RESOURCE_DIR);
    folders.emplace_back(NOLV_GENERATED_RESOURCE_DIR);
  }
#endif
  return folders;
}

std::filesystem::path FindResource(const std::filesystem::path& relative) {
  for (const auto& folder : ResourceFolders()) {
    std::filesystem::path candidate = folder / relative;
    std::error_code ec;
    // With the error_code form, a candidate that cannot be checked counts as absent instead of
    // raising.
    if (std::filesystem::exists(candidate, ec)) return candidate;
  }
  return {};
}

}  // namespace nolv::framework
