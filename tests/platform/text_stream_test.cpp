/*
 * Tests TextInputStream and TextOutputStream on files under TestHome. Bytes must round-trip
 * exactly. Create empties an existing file, and an unusable path, denied permission or failing
 * write raises IOException. CreateReplacing writes to a temporary file beside the target, and only
 * Commit puts it in place. Before Commit, on failure or without Commit, the old target stays
 * whole, the folder holds no leftover, and links and permissions are kept. The helpers use plain
 * std streams, so their results do not depend on the classes under test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/framework/exceptions.h"
#include "platform/framework/folderitem.h"
#include "platform/framework/text_input_stream.h"
#include "platform/framework/text_output_stream.h"
#include "support/test_environment.h"
#include "support/file_size_limit.h"
#include "support/without_root_rights.h"

namespace nolv::framework {
namespace {

namespace fs = std::filesystem;
using nolv::testing::TestHome;

// The buffer is sized from the file's size and filled in one binary read, so NUL and CR bytes come
// back untouched.
std::string ReadFile(const fs::path& path) {
  std::string text(fs::file_size(path), '\0');
  std::ifstream(path, std::ios::binary)
      .read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The names are sorted so that a whole folder listing can be compared with a fixed vector.
std::vector<std::string> FolderContents(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TextStreamTest, WrittenBytesReadBackExactly) {
  const FolderItem file(TestHome() / "t.txt");
  // The explicit length keeps the NUL bytes that a C-string constructor would stop at. Together
  // with the trailing 0xFF byte, this checks that nothing is cut short or translated.
  const std::string text = std::string("line 1\nline 2\r\n\xE6\x97\xA5\0end", 23) + "\xFF";
  {
    auto out = TextOutputStream::Create(file);
    out.Write(text);
    out.Write("");
  }  // released: closed
  EXPECT_EQ(ReadFile(file.Path()), text);
  auto in = TextInputStream::Open(file);
  EXPECT_EQ(in.ReadAll(), text);
  EXPECT_EQ(in.ReadAll(), "");  // already at the end
  in.Close();
  // Any read after Close raises instead of answering empty.
  EXPECT_THROW(in.ReadAll(), IOException);
}

TEST(TextStreamTest, CreateEmptiesAnExistingFile) {
  const FolderItem file(TestHome() / "t.txt");
  WriteFile(file.Path(), "a long old text");
  auto out = TextOutputStream::Create(file);
  out.Write("new");
  out.Close();
  EXPECT_EQ(ReadFile(file.Path()), "new");
  // Writing after Close raises as well.
  EXPECT_THROW(out.Write("more"), IOException);
}

TEST(TextStreamTest, OpenAndCreateRaiseWhenTheFileCannotBeUsed) {
  fs::create_directory(TestHome() / "dir");
  ASSERT_EQ(mkfifo((TestHome() / "fifo").c_str(), 0600), 0);
  struct Case {
    const char* label;
    fs::path path;
    bool openFails;
    bool createFails;
  };
  // A missing file can be created but not opened. A FIFO with no peer must fail at once instead of
  // blocking in open.
  const std::vector<Case> cases = {
      {"missing file", TestHome() / "missing", true, false},
      {"missing folder", TestHome() / "no" / "file", true, true},
      {"a folder", TestHome() / "dir", true, true},
      {"a FIFO without a peer must not hang", TestHome() / "fifo", true, true},
      {"below a file", TestHome() / "fifo" / "x", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.openFails) {
      EXPECT_THROW(TextInputStream::Open(FolderItem(c.path)), IOException);
    }
    if (c.createFails) {
      EXPECT_THROW(TextOutputStream::Create(FolderItem(c.path)), IOException);
      // CreateReplacing is expected to reject the same paths as Create.
      EXPECT_THROW(TextOutputStream::CreateReplacing(FolderItem(c.path)), IOException);
    }
  }
}

TEST(TextStreamTest, UnreadableFileRaises) {
  const fs::path path = TestHome() / "secret";
  WriteFile(path, "x");
  fs::permissions(path, fs::perms::none);
  {
    // Without root rights the cleared permissions really deny access; root would bypass them.
    nolv::testing::WithoutRootRights user;
    EXPECT_THROW(TextInputStream::Open(FolderItem(path)), IOException);
    EXPECT_THROW(TextOutputStream::Create(FolderItem(path)), IOException);
  }
  // Read permission is restored only so that ReadFile works. The content is still "x", which shows
  // that the failed Create did not truncate the file.
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_EQ(ReadFile(path), "x") << "the failed Create did not empty it";
}

TEST(TextStreamTest, WriteFailureRaises) {
  auto out = TextOutputStream::Create(FolderItem(TestHome() / "t.txt"));
  // The size limit is set after the file is created, so only the write can fail, and it must
  // surface as IOException.
  nolv::testing::FileSizeLimit limit(4);
  EXPECT_THROW(out.Write("more than four bytes"), IOException);
}

TEST(TextStreamTest, HugeFileReadsWhole) {
  const fs::path path = TestHome() / "big";
  // The file is 100 MiB, written as one hundred 1 MiB blocks, so ReadAll has to go well past any
  // single read.
  const std::size_t size = 100u * 1024 * 1024;
  {
    std::ofstream out(path, std::ios::binary);
    const std::string block(1024 * 1024, 'a');
    for (std::size_t i = 0; i < size / block.size(); ++i) out << block;
  }
  auto in = TextInputStream::Open(FolderItem(path));
  const std::string text = in.ReadAll();
  EXPECT_EQ(text.size(), size);
  EXPECT_EQ(text.back(), 'a');
}

TEST(TextStreamTest, ReadTakesAtMostTheCountAndGoesOnFromThere) {
  // Past the 64 KiB that one read of the file takes, so that the bound falls inside a later one.
  std::string content;
  // Numbers joined with commas give about 200000 bytes whose content differs at every offset, so a
  // wrong cut shows in the comparison.
  for (int i = 0; content.size() < 200000; ++i) content += std::to_string(i) + ",";
  const fs::path path = TestHome() / "counted";
  WriteFile(path, content);
  struct Case {
    std::size_t count;
    std::size_t expected;
  };
  // Count 0 reads nothing, a count past the size or npos reads the whole file, 65536 ends exactly
  // at one read, and 100001 ends inside a later one.
  const Case cases[] = {{0, 0}, {1, 1}, {65536, 65536}, {100001, 100001},
                        {content.size(), content.size()}, {content.size() + 1, content.size()},
                        {std::string::npos, content.size()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    auto in = TextInputStream::Open(FolderItem(path));
    const std::string first = in.Read(c.count);
    EXPECT_TRUE(first == content.substr(0, c.expected)) << first.size() << " bytes";
    // After a counted Read, ReadAll must continue from exactly where that Read stopped.
    EXPECT_TRUE(in.ReadAll() == content.substr(c.expected)) << "the rest follows";
    EXPECT_EQ(in.Read(5), "") << "at the end";
    in.Close();
    EXPECT_THROW(in.Read(1), IOException);
  }
}

TEST(TextStreamTest, ReplacingStreamChangesTheTargetOnlyAtCommit) {
  const FolderItem file(TestHome() / "Nolv.pref");
  WriteFile(file.Path(), "old");
  auto out = TextOutputStream::CreateReplacing(file);
  out.Write("new text");
  EXPECT_EQ(ReadFile(file.Path()), "old");
  // Before Commit the target still holds the old text, and the temporary file sits beside it as a
  // second entry.
  EXPECT_EQ(FolderContents(TestHome()).size(), 2u);  // the target and the temporary
  out.Commit();
  EXPECT_EQ(ReadFile(file.Path()), "new text");
  EXPECT_EQ(FolderContents(TestHome()), std::vector<std::string>{"Nolv.pref"});
  // Commit consumes the temporary file, so a second Commit raises.
  EXPECT_THROW(out.Commit(), IOException);  // only once
}

TEST(TextStreamTest, ReplacingStreamCreatesAMissingTarget) {
  const FolderItem file(TestHome() / "Nolv.pref");
  auto out = TextOutputStream::CreateReplacing(file);
  out.Write("{}");
  out.Commit();
  EXPECT_EQ(ReadFile(file.Path()), "{}");
}

// Both destroying the stream and calling Close without Commit discard the temporary file and leave
// the old target.
TEST(TextStreamTest, ReplacingStreamWithoutCommitLeavesNoTrace) {
  const FolderItem file(TestHome() / "Nolv.pref");
  WriteFile(file.Path(), "old");
  {
    auto out = TextOutputStream::CreateReplacing(file);
    out.Write("new");
  }
  {
    auto out = TextOutputStream::CreateReplacing(file);
    out.Write("new");
    out.Close();
  }
  EXPECT_EQ(ReadFile(file.Path()), "old");
  EXPECT_EQ(FolderContents(TestHome()), std::vector<std::string>{"Nolv.pref"});
}

TEST(TextStreamTest, FailedReplaceKeepsTheTargetWhole) {
  // The write fails part-way (as on a full disk): the old text must survive.
  const FolderItem file(TestHome() / "Nolv.pref");
  const std::string old = "{\n  \"FKey\": \"F5\"\n}";
  WriteFile(file.Path(), old);
  {
    auto out = TextOutputStream::CreateReplacing(file);
    // The limit of 8 bytes makes the 1000-byte write fail part-way. Leaving the scope then removes
    // the temporary file, and the target keeps its old text.
    nolv::testing::FileSizeLimit limit(8);
    EXPECT_THROW(out.Write(std::string(1000, 'x')), IOException);
  }
  EXPECT_EQ(ReadFile(file.Path()), old);
  EXPECT_EQ(FolderContents(TestHome()), std::vector<std::string>{"Nolv.pref"});
}

TEST(TextStreamTest, CommitOverAFolderFailsAndCleansUp) {
  auto out = TextOutputStream::CreateReplacing(FolderItem(TestHome() / "Nolv.pref"));
  out.Write("text");
  // A folder appears at the target's name before Commit. The Commit fails, the folder is left in
  // place, and the temporary file is removed.
  fs::create_directory(TestHome() / "Nolv.pref");  // appears while the text is written
  EXPECT_THROW(out.Commit(), IOException);
  EXPECT_TRUE(fs::is_directory(TestHome() / "Nolv.pref"));
  EXPECT_EQ(FolderContents(TestHome()), std::vector<std::string>{"Nolv.pref"});
}

TEST(TextStreamTest, ReplacingKeepsPermissionsAndLinks) {
  fs::create_directory(TestHome() / "dotfiles");
  const fs::path real = TestHome() / "dotfiles" / "Nolv.pref";
  WriteFile(real, "old");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path link = TestHome() / "Nolv.pref";
  fs::create_symlink(real, link);

  // Replacing through a symbolic link writes to the link's target, keeps the link itself, and
  // keeps the target's owner read/write permissions.
  auto out = TextOutputStream::CreateReplacing(FolderItem(link));
  out.Write("new");
  out.Commit();
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "new");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace nolv::framework
