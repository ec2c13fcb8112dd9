#pragma once
// The framework's file item over std::filesystem: a path that may or may not exist. Queries answer
// false rather than raising when the file system cannot be asked (no permission, a missing parent).

#include <filesystem>
#include <string>
#include <string_view>

namespace nolv::framework {

class FolderItem {
 public:
  FolderItem() = default;
  explicit FolderItem(std::filesystem::path path) : mPath(std::move(path)) {}

  // The item of that name inside this folder, whether or not it exists. Raises IOException for a
  // name that is no single file name: empty, ".", "..", or holding "/" or a NUL byte.
  FolderItem Child(std::string_view name) const;

  // True when something exists at the path (a symbolic link counts by what it points to).
  bool Exists() const;
  // True when the path is a folder (or a link to one).
  bool IsFolder() const;
  // The last component of the path.
  std::string Name() const;
  // The path as the operating system spells it.
  std::string NativePath() const { return mPath.string(); }
  const std::filesystem::path& Path() const { return mPath; }

  // Creates the folder (its parent must exist). True when it was created; false when it could not
  // be (already there, missing parent, no permission).
  bool CreateAsFolder() const;
  // Deletes the file, link or empty folder. True when something was deleted.
  bool Delete() const;

 private:
  std::filesystem::path mPath;
};

}  // namespace nolv::framework
