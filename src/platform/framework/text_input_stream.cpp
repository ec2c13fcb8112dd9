/*
 * Opens a regular file read-only and reads its bytes, either all of them to the end or up to a
 * count. Open uses a non-blocking open to refuse FIFOs and devices, then turns blocking mode back
 * on. The stream owns its descriptor: a move hands it over and leaves -1 behind, and Close and the
 * destructor close it only once. Read and ReadAll first reject a closed stream, then share
 * AppendUpTo. That loop retries interrupted reads and raises IOException with the path and the
 * system's error text.
 */
#include "platform/framework/text_input_stream.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/framework/exceptions.h"

namespace nolv::framework {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
  throw IOException(what + " '" + path + "': " + strerror(error), error);
}

}  // namespace

TextInputStream TextInputStream::Open(const FolderItem& file) {
  const std::string path = file.NativePath();
  // O_NONBLOCK so that opening a FIFO without a writer cannot hang; such files are refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) Fail("cannot open", path, errno);
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    // errno is saved first because close may overwrite it.
    const int error = errno;
    ::close(fd);
    Fail("cannot open", path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    Fail("cannot open", path, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  }
  // Blocking mode comes back so that later reads wait for data instead of failing with EAGAIN; if
  // the flags cannot be read, the mode stays as it is.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return TextInputStream(fd, path);
}

TextInputStream::TextInputStream(TextInputStream&& other) noexcept
    : mFd(std::exchange(other.mFd, -1)), mPath(std::move(other.mPath)) {}

TextInputStream& TextInputStream::operator=(TextInputStream&& other) noexcept {
  if (this != &other) {
    Close();
    mFd = std::exchange(other.mFd, -1);
    mPath = std::move(other.mPath);
  }
  return *this;
}

TextInputStream::~TextInputStream() { Close(); }

std::string TextInputStream::ReadAll() {
  if (mFd < 0) throw IOException("cannot read '" + mPath + "': the stream is closed");
  std::string text;
  struct stat info {};
  // The size is only a reservation hint; a failed stat, or a position at or past the end, reserves
  // nothing.
  if (fstat(mFd, &info) == 0 && info.st_size > 0) {
    const off_t position = lseek(mFd, 0, SEEK_CUR);
    if (position >= 0 && position < info.st_size) {
      text.reserve(static_cast<std::size_t>(info.st_size - position));
    }
  }
  // Reads until the end, whatever size the file had at the start; a file that grows while it is
  // read is read to where it ends then.
  AppendUpTo(text, std::string::npos);
  return text;
}

std::string TextInputStream::Read(std::size_t count) {
  if (mFd < 0) throw IOException("cannot read '" + mPath + "': the stream is closed");
  std::string text;
  AppendUpTo(text, count);
  return text;
}

void TextInputStream::AppendUpTo(std::string& text, std::size_t count) {
  char buffer[64 * 1024];
  std::size_t left = count;
  while (left > 0) {
    // With npos the request is the buffer size, so Read(100000) asks for 65536 bytes first and
    // then for 34464.
    const ssize_t n = ::read(mFd, buffer, std::min(left, sizeof buffer));
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
      // An npos bound is never counted down, so an unbounded read stops only at end of file.
      if (left != std::string::npos) left -= static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      Fail("cannot read", mPath, errno);
    }
  }
}

void TextInputStream::Close() {
  // The descriptor is set to -1 before closing, so a second Close does nothing; errors from close
  // are not reported.
  if (mFd >= 0) ::close(std::exchange(mFd, -1));
}

}  // namespace nolv::framework
