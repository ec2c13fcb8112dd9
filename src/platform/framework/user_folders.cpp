#include "platform/framework/user_folders.h"

#include <errno.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace nolv::framework::SpecialFolder {

namespace {

std::filesystem::path HomeFolder() {
  if (const char* home = getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return "/";
}

}  // namespace

FolderItem ApplicationData() {
  std::filesystem::path folder;
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory convention asks.
  if (const char* config = getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    folder = config;
  } else {
    folder = HomeFolder() / ".config";
  }
  // On a fresh account ~/.config may not exist yet, and applications create their own folders
  // inside it. Failures are left for the caller's file operations to report.
  if (mkdir(folder.c_str(), 0700) != 0 && errno == ENOENT) {
    std::error_code ec;
    std::filesystem::create_directories(folder.parent_path(), ec);
    static_cast<void>(mkdir(folder.c_str(), 0700));
  }
  return FolderItem(folder);
}

}  // namespace nolv::framework::SpecialFolder
