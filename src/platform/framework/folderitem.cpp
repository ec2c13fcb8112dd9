/*
 * Implements FolderItem's queries over std::filesystem using error codes, so a file-system failure
 * gives false instead of an exception. Only Child raises, and only for a name that is not a single
 * path component.
 */
#include "platform/framework/folderitem.h"

#include <system_error>

#include "platform/framework/exceptions.h"

namespace nolv::framework {

FolderItem FolderItem::Child(std::string_view name) const {
  // A child is one level down: anything that would reach elsewhere is refused, not resolved.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    throw IOException("'" + std::string(name) + "' is not a valid file name in " + NativePath());
  }
  // This only builds the path and does not touch the disk, so the child may or may not exist.
  return FolderItem(mPath / std::filesystem::path(std::string(name)));
}

bool FolderItem::Exists() const {
  std::error_code ec;
  // The empty-path check comes first, so a default FolderItem answers false without asking the
  // file system.
  return !mPath.empty() && std::filesystem::exists(mPath, ec);
}

bool FolderItem::IsFolder() const {
  std::error_code ec;
  return !mPath.empty() && std::filesystem::is_directory(mPath, ec);
}

std::string FolderItem::Name() const { return mPath.filename().string(); }

bool FolderItem::CreateAsFolder() const {
  std::error_code ec;
  return !mPath.empty() && std::filesystem::create_directory(mPath, ec) && !ec;
}

bool FolderItem::Delete() const {
  std::error_code ec;
  return !mPath.empty() && std::filesystem::remove(mPath, ec) && !ec;
}

}  // namespace nolv::framework
