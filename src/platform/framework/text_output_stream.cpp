#include "platform/framework/text_output_stream.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "platform/framework/exceptions.h"

namespace nolv::framework {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
  throw IOException(what + " '" + path + "': " + strerror(error), error);
}

// O_NONBLOCK so that opening a FIFO without a reader fails instead of hanging; cleared again after.
void MakeBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// The file a replacing write must land in: the target itself, or, for a symbolic link, the file it
// points to, so that a link into (say) a dotfiles folder survives the save.
std::filesystem::path ResolveTarget(const std::filesystem::path& target) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(target, ec)) return target;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
  return ec ? target : resolved;
}

std::string RandomSuffix(std::mt19937_64& engine) {
  static constexpr char kAlphabet[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string suffix(8, 'x');
  for (char& c : suffix) c = kAlphabet[pick(engine)];
  return suffix;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Durability of the rename only; the new text is complete either way.
  static_cast<void>(fsync(fd));
  ::close(fd);
}

}  // namespace

TextOutputStream TextOutputStream::Create(const FolderItem& file) {
  const std::string path = file.NativePath();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) Fail("cannot create", path, errno);
  MakeBlocking(fd);
  return TextOutputStream(fd, path, {});
}

TextOutputStream TextOutputStream::CreateReplacing(const FolderItem& file) {
  const std::filesystem::path target = ResolveTarget(file.Path());
  if (target.filename().empty()) Fail("cannot create", target.string(), EISDIR);
  // Only a regular file is replaced; a folder or a device in its place is reported now, not at
  // Commit.
  if (struct stat existing{}; stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    Fail("cannot create", target.string(), S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
  }
  // A file the user may not write (made read-only on purpose) is refused as writing it in place
  // would be: the rename must not get round its permissions.
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
    Fail("cannot create", target.string(), errno);
  }
  // The temporary must live in the target's folder: a rename is only atomic within one file system.
  std::random_device seed;
  std::mt19937_64 engine((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^
                         static_cast<std::uint64_t>(getpid()));
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    std::filesystem::path temporary = target;
    temporary += ".tmp-" + RandomSuffix(engine);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // Keep the permissions the user gave the old file (it may be private on purpose).
      if (struct stat old{}; stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        static_cast<void>(fchmod(fd, old.st_mode & 07777));
      }
      return TextOutputStream(fd, temporary.string(), target.string());
    }
    error = errno;
  }
  Fail("cannot create a temporary file beside", target.string(), error);
}

TextOutputStream::TextOutputStream(TextOutputStream&& other) noexcept
    : mFd(std::exchange(other.mFd, -1)),
      mPath(std::move(other.mPath)),
      mTarget(std::move(other.mTarget)) {
  other.mPath.clear();
  other.mTarget.clear();
}

TextOutputStream& TextOutputStream::operator=(TextOutputStream&& other) noexcept {
  if (this != &other) {
    Discard();
    mFd = std::exchange(other.mFd, -1);
    mPath = std::move(other.mPath);
    mTarget = std::move(other.mTarget);
    other.mPath.clear();
    other.mTarget.clear();
  }
  return *this;
}

TextOutputStream::~TextOutputStream() { Discard(); }

void TextOutputStream::Discard() noexcept {
  if (mFd >= 0) ::close(std::exchange(mFd, -1));
  if (!mTarget.empty()) {
    ::unlink(mPath.c_str());
    mTarget.clear();
  }
}

void TextOutputStream::Write(std::string_view text) {
  if (mFd < 0) throw IOException("cannot write '" + mPath + "': the stream is closed");
  while (!text.empty()) {
    const std::size_t chunk = text.size() < SSIZE_MAX ? text.size() : SSIZE_MAX;
    const ssize_t n = ::write(mFd, text.data(), chunk);
    if (n > 0) {
      text.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      Fail("cannot write", mPath, n < 0 ? errno : EIO);
    }
  }
}

void TextOutputStream::Close() {
  if (!mTarget.empty()) {
    Discard();
    return;
  }
  if (mFd < 0) return;
  if (::close(std::exchange(mFd, -1)) != 0 && errno != EINTR) Fail("cannot write", mPath, errno);
}

void TextOutputStream::Commit() {
  if (mTarget.empty()) throw IOException("cannot commit '" + mPath + "': not a replacing stream");
  if (mFd < 0) throw IOException("cannot commit '" + mPath + "': the stream is closed");
  auto fail = [this](const char* what, int error) {
    const std::string target = mTarget;
    Discard();
    Fail(what, target, error);
  };
  if (fsync(mFd) != 0) fail("cannot write", errno);
  if (::close(std::exchange(mFd, -1)) != 0 && errno != EINTR) fail("cannot write", errno);
  if (::rename(mPath.c_str(), mTarget.c_str()) != 0) fail("cannot replace", errno);
  const std::filesystem::path folder = std::filesystem::path(mTarget).parent_path();
  mTarget.clear();  // the temporary is the target now: nothing left to remove
  SyncFolder(folder);
}

}  // namespace nolv::framework
