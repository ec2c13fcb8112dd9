#pragma once
// Writing a text file. Texts are written as their bytes (UTF-8).
//
// Two ways to open one:
// - Create: the file itself is created, or emptied when it exists, and written in place.
// - CreateReplacing: the text goes to a new temporary file in the same folder; Commit flushes it to
//   disk and renames it over the target, so the target holds either its old text or the whole new
//   one, never a part. A stream released without Commit (or whose Commit failed) removes its
//   temporary and leaves the target as it was.

#include <string>
#include <string_view>

#include "platform/framework/folderitem.h"

namespace nolv::framework {

class TextOutputStream {
 public:
  // Raises IOException when the file cannot be created or emptied (missing folder, no permission, a
  // folder in its place).
  static TextOutputStream Create(const FolderItem& file);
  // Raises IOException when the temporary file cannot be created (missing folder, no permission)
  // or when the target exists and may not be written, as Create would. A target that is a symbolic
  // link is replaced where the link points, the link kept.
  static TextOutputStream CreateReplacing(const FolderItem& file);

  TextOutputStream(TextOutputStream&& other) noexcept;
  TextOutputStream& operator=(TextOutputStream&& other) noexcept;
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;
  // Closes the file; for a replacing stream without Commit, removes the temporary. Errors are
  // ignored here: call Commit or Close to learn of them.
  ~TextOutputStream();

  // Raises IOException when writing fails (disk full, file size limit) or the stream is closed.
  void Write(std::string_view text);
  // Closes the file. Raises IOException when the system reports that the data could not be written.
  // For a replacing stream Close is the same as releasing it without Commit.
  void Close();
  // Replacing streams only: flushes the temporary to disk, closes it and renames it over the
  // target. Raises IOException on any failure, after removing the temporary; the target is then
  // untouched.
  void Commit();

 private:
  TextOutputStream(int fd, std::string path, std::string target)
      : mFd(fd), mPath(std::move(path)), mTarget(std::move(target)) {}
  void Discard() noexcept;

  int mFd = -1;
  std::string mPath;    // the file being written
  std::string mTarget;  // replacing streams: the file that Commit replaces; empty otherwise
};

}  // namespace nolv::framework
