/*
 * Checks FolderItem and SpecialFolder::ApplicationData against real files below TestHome(). Child
 * accepts one plain path component and throws IOException for anything else. Exists and IsFolder
 * follow symbolic links. CreateAsFolder and Delete return whether they changed the disk, and
 * Delete removes a link, not its target. ApplicationData picks its folder from XDG_CONFIG_HOME and
 * creates it, so that fixture restores the variable after each test.
 */
#include "platform/framework/folderitem.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/framework/exceptions.h"
#include "platform/framework/user_folders.h"
#include "support/test_environment.h"

namespace nolv::framework {
namespace {

namespace fs = std::filesystem;
using nolv::testing::TestHome;

// Writes one byte so the path is a regular file; the temporary stream closes at the end of the
// statement.
void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

TEST(FolderItemTest, ChildTakesOnlyPlainNames) {
  const FolderItem home(TestHome());
  for (const std::string name : {"Nolv", "Nolv.pref", ".hidden", "...", "a b", "\xE6\x97\xA5"}) {
    SCOPED_TRACE(name);
    const FolderItem child = home.Child(name);
    EXPECT_EQ(child.Path(), TestHome() / name);
    EXPECT_EQ(child.Name(), name);
  }
  // A name must be a single component: empty, . and .., any slash, and a NUL are refused; "a\0b"
  // is built with an explicit length so the NUL survives, while "..." above is accepted.
  for (const std::string& name :
       std::vector<std::string>{"", ".", "..", "a/b", "/etc", "../x", std::string("a\0b", 3)}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(home.Child(name), IOException);
  }
}

TEST(FolderItemTest, ExistsAndIsFolderFollowTheFileSystem) {
  const FolderItem home(TestHome());
  Touch(TestHome() / "file");
  fs::create_directory(TestHome() / "dir");
  fs::create_symlink(TestHome() / "dir", TestHome() / "link-to-dir");
  fs::create_symlink(TestHome() / "missing", TestHome() / "dangling");

  struct Case {
    const char* name;
    bool exists;
    bool folder;
  };
  // link-to-dir counts as an existing folder because the link is followed; dangling, whose target
  // is missing, reports neither.
  for (const Case& c : std::vector<Case>{{"file", true, false},
                                         {"dir", true, true},
                                         {"link-to-dir", true, true},
                                         {"dangling", false, false},
                                         {"missing", false, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(home.Child(c.name).Exists(), c.exists);
    EXPECT_EQ(home.Child(c.name).IsFolder(), c.folder);
  }
  // Below a file or a missing folder nothing exists, and asking raises nothing.
  EXPECT_FALSE(home.Child("file").Child("x").Exists());
  EXPECT_FALSE(home.Child("missing").Child("x").Exists());
  // A default-constructed FolderItem also reports false, and none of these calls throws.
  EXPECT_FALSE(FolderItem().Exists());
}

TEST(FolderItemTest, CreateAsFolderAndDeleteReportWhetherTheyDidIt) {
  const FolderItem home(TestHome());
  const FolderItem folder = home.Child("Nolv");
  // true only when this call made the folder: a second call, or a call whose parent is missing,
  // gives false, and the missing parent is not created.
  EXPECT_TRUE(folder.CreateAsFolder());
  EXPECT_TRUE(folder.IsFolder());
  EXPECT_FALSE(folder.CreateAsFolder());  // already there
  EXPECT_FALSE(home.Child("missing").Child("Nolv").CreateAsFolder());
  EXPECT_FALSE(home.Child("missing").Exists());  // parents are not created

  Touch(folder.Path() / "Nolv.pref");
  // A folder that still holds a file is not removed; Delete returns false and leaves both.
  EXPECT_FALSE(folder.Delete());  // not empty: kept
  EXPECT_TRUE(folder.Child("Nolv.pref").Delete());
  EXPECT_FALSE(folder.Child("Nolv.pref").Exists());
  EXPECT_FALSE(folder.Child("Nolv.pref").Delete());  // nothing left to delete
  EXPECT_TRUE(folder.Delete());
  EXPECT_FALSE(folder.Exists());
}

TEST(FolderItemTest, DeleteRemovesALinkNotItsTarget) {
  Touch(TestHome() / "target");
  fs::create_symlink(TestHome() / "target", TestHome() / "link");
  // Deleting through the link path must remove only the link, so the target file still exists.
  EXPECT_TRUE(FolderItem(TestHome() / "link").Delete());
  EXPECT_TRUE(fs::exists(TestHome() / "target"));
}

class ApplicationDataTest : public ::testing::Test {
 protected:
  // Each test here changes XDG_CONFIG_HOME, so TearDown sets it back to TestHome()/.config for the
  // tests that follow.
  void TearDown() override { setenv("XDG_CONFIG_HOME", (TestHome() / ".config").c_str(), 1); }
};

TEST_F(ApplicationDataTest, ChoosesTheXDGFolderOrTheHomeConfigFolder) {
  struct Case {
    const char* label;
    const char* xdg;  // nullptr: unset
    fs::path expected;
  };
  // Only an absolute XDG_CONFIG_HOME is used as given; an unset, empty or relative value falls
  // back to TestHome()/.config.
  const std::vector<Case> cases = {
      {"absolute XDG_CONFIG_HOME", "/ABS", TestHome() / "xdg"},
      {"unset", nullptr, TestHome() / ".config"},
      {"empty", "", TestHome() / ".config"},
      {"relative is ignored", "relative/config", TestHome() / ".config"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.xdg == nullptr) {
      unsetenv("XDG_CONFIG_HOME");
    } else if (std::string(c.xdg) == "/ABS") {
      setenv("XDG_CONFIG_HOME", (TestHome() / "xdg").c_str(), 1);
    } else {
      setenv("XDG_CONFIG_HOME", c.xdg, 1);
    }
    const FolderItem folder = SpecialFolder::ApplicationData();
    EXPECT_EQ(folder.Path(), c.expected);
    // A fresh account has no such folder yet; it is made so that applications can live in it.
    EXPECT_TRUE(folder.IsFolder());
    // The folder must be created, and with the mode masked to its nine permission bits it must be
    // exactly owner read, write and execute, 0700.
    EXPECT_EQ(fs::status(folder.Path()).permissions() & fs::perms::all, fs::perms::owner_all);
    // Removed so the next row finds no folder and must create it again.
    fs::remove_all(folder.Path());
  }
}

TEST_F(ApplicationDataTest, MissingParentsAreCreatedToo) {
  // Two missing parents below TestHome() must be created too.
  setenv("XDG_CONFIG_HOME", (TestHome() / "a" / "b" / "config").c_str(), 1);
  EXPECT_TRUE(SpecialFolder::ApplicationData().IsFolder());
}

TEST_F(ApplicationDataTest, AFolderThatCannotBeMadeIsNoErrorHere) {
  // With a file where a parent folder should be, ApplicationData still returns without throwing;
  // the folder does not exist, and CreateAsFolder below it reports false.
  Touch(TestHome() / "file");
  setenv("XDG_CONFIG_HOME", (TestHome() / "file" / "config").c_str(), 1);
  FolderItem folder;
  ASSERT_NO_THROW(folder = SpecialFolder::ApplicationData());
  EXPECT_FALSE(folder.Exists());
  EXPECT_FALSE(folder.Child("Nolv").CreateAsFolder());
}

}  // namespace
}  // namespace nolv::framework
