// A Save that cannot complete must leave the file exactly as it was: the user's settings are never
// traded for an empty or half-written file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "preferences/prefs_class.h"
#include "preferences/prefs_test_support.h"
#include "support/file_size_limit.h"

namespace nolv::Preferences {
namespace {

using framework::Variant;
using namespace test;

const std::string kOldText =
    "{\n  \"FKey\": \"F5\",\n  \"IsWarning\": false,\n  \"Modifiers\": \"shift\"\n}";

class SaveFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(PrefsFile(), kOldText);
    ASSERT_TRUE(mPrefs.Load());
    // Larger than the old text, so that a write in place would have to grow the file.
    mPrefs.Set("Modifiers", Variant("command,shift,option,control"));
    mPrefs.Set("Padding", Variant(std::string(4096, 'x')));
  }
  PrefsClass mPrefs{"Nolv"};
};

TEST_F(SaveFailureTest, WriteFailingPartWayKeepsTheOldFile) {
  bool saved = true;
  {
    nolv::testing::FileSizeLimit limit(16);
    saved = mPrefs.Save();
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadFile(PrefsFile()), kOldText);
  EXPECT_EQ(FolderContents(AppFolder()),
            std::vector<std::string>{"Nolv.pref"});  // no temporary left
  // Once the disk has room again, the next Save succeeds with what memory holds.
  EXPECT_TRUE(mPrefs.Save());
  PrefsClass again("Nolv");
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.Get("Modifiers"), Variant("command,shift,option,control"));
}

TEST_F(SaveFailureTest, AFolderInPlaceOfTheFileIsLeftAlone) {
  fs::remove(PrefsFile());
  fs::create_directory(PrefsFile());
  WriteFile(PrefsFile() / "inside", "x");
  EXPECT_FALSE(mPrefs.Save());
  EXPECT_EQ(ReadFile(PrefsFile() / "inside"), "x");
  EXPECT_EQ(FolderContents(AppFolder()), std::vector<std::string>{"Nolv.pref"});
}

TEST_F(SaveFailureTest, AppFolderReplacedByAFileFails) {
  fs::remove_all(AppFolder());
  WriteFile(AppFolder(), "not a folder");
  EXPECT_FALSE(mPrefs.Save());
  EXPECT_EQ(ReadFile(AppFolder()), "not a folder");
}

// A file the user made read-only keeps its text: the new text must not be renamed over it.
TEST_F(SaveFailureTest, ReadOnlyFileIsNotReplaced) {
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(PrefsFile(), readOnly);
  {
    WithoutRootRights user;
    EXPECT_FALSE(mPrefs.Save());
  }
  EXPECT_EQ(ReadFile(PrefsFile()), kOldText);
  EXPECT_EQ(fs::status(PrefsFile()).permissions() & fs::perms::all, readOnly);
  EXPECT_EQ(FolderContents(AppFolder()), std::vector<std::string>{"Nolv.pref"});

  // Writable again, the same user saves.
  fs::permissions(PrefsFile(), fs::perms::owner_write, fs::perm_options::add);
  {
    WithoutRootRights user;
    EXPECT_TRUE(mPrefs.Save());
  }
  PrefsClass again("Nolv");
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.Get("Modifiers"), Variant("command,shift,option,control"));
}

TEST_F(SaveFailureTest, ReadOnlyFolderKeepsTheOldFile) {
  fs::permissions(AppFolder(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    WithoutRootRights user;
    EXPECT_FALSE(mPrefs.Save());
  }
  fs::permissions(AppFolder(), fs::perms::owner_all);
  EXPECT_EQ(ReadFile(PrefsFile()), kOldText);
}

}  // namespace
}  // namespace nolv::Preferences
