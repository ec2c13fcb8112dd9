#pragma once
// Reading a text file, whole or up to a count of bytes. Texts are the file's bytes, taken as UTF-8
// without conversion.

#include <cstddef>
#include <string>

#include "platform/framework/folderitem.h"

namespace nolv::framework {

class TextInputStream {
 public:
  // Opens a regular file for reading. Raises IOException when it cannot: missing, no permission, a
  // folder, or something that is no regular file (a FIFO or device, which could block or never
  // end).
  static TextInputStream Open(const FolderItem& file);

  TextInputStream(TextInputStream&& other) noexcept;
  TextInputStream& operator=(TextInputStream&& other) noexcept;
  TextInputStream(const TextInputStream&) = delete;
  TextInputStream& operator=(const TextInputStream&) = delete;
  ~TextInputStream();  // closes

  // Everything from the current position to the end. Raises IOException when reading fails or the
  // stream is closed.
  std::string ReadAll();
  // At most count bytes from the current position; fewer only at the end. Raises as ReadAll does.
  std::string Read(std::size_t count);
  void Close();

 private:
  explicit TextInputStream(int fd, std::string path) : mFd(fd), mPath(std::move(path)) {}
  // Appends what the file gives until its end or count bytes (npos: no bound).
  void AppendUpTo(std::string& text, std::size_t count);
  int mFd = -1;
  std::string mPath;
};

}  // namespace nolv::framework
