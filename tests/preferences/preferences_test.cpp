/*
 * Tests the module-level entry point: Initialize puts a new store in the shared Prefs pointer, and
 * the tests drive it as the program does, with Load at start, Set from the settings window and
 * Save to write. Each Initialize drops the earlier store and its values in memory, so only a Save
 * carries settings from one start to the next. The application name gives both the folder and the
 * file name under the config folder. A name that cannot be a file name makes Load and Remove
 * throw, while Save gives false.
 */
#include "preferences/preferences.h"

#include <gtest/gtest.h>

#include "preferences/prefs_test_support.h"

namespace nolv::Preferences {
namespace {

using framework::Variant;
using namespace test;

class PreferencesModuleTest : public ::testing::Test {
 protected:
  // Prefs is shared by every test, so it is cleared here to keep one test's store from reaching
  // the next.
  void TearDown() override { Prefs.reset(); }
};

TEST_F(PreferencesModuleTest, InitializeReplacesTheStoreWithAFreshOne) {
  Initialize("Nolv");
  ASSERT_NE(Prefs, nullptr);
  Prefs->Set("FKey", Variant("F2"));
  const PrefsClass* first = Prefs.get();
  Initialize("Nolv");
  ASSERT_NE(Prefs, nullptr);
  EXPECT_NE(Prefs.get(), first);
  EXPECT_FALSE(Prefs->Has("FKey").BooleanValue());
  // No Load ran, so the app folder was never made.
  EXPECT_FALSE(fs::exists(AppFolder()));  // creating the store touches nothing on disk
}

TEST_F(PreferencesModuleTest, StartUpAndSettingsWindowRoundTrip) {
  // First start: no file, the defaults live in memory only.
  Initialize("Nolv");
  // False with no file: the values set next exist only in memory.
  ASSERT_FALSE(Prefs->Load());
  Prefs->Set("IsWarning", Variant(true));
  Prefs->Set("FKey", Variant("F14"));
  Prefs->Set("Modifiers", Variant("command"));
  EXPECT_FALSE(fs::exists(PrefsFile()));

  // The settings window saves.
  Prefs->Set("Modifiers", Variant("command,shift"));
  Prefs->Set("FKey", Variant("F0"));
  Prefs->Set("IsWarning", Variant(false));
  // Save can write here only because the Load above located the file.
  ASSERT_TRUE(Prefs->Save());

  // Next start reads them back.
  Initialize("Nolv");
  ASSERT_TRUE(Prefs->Load());
  EXPECT_FALSE(Prefs->Get("IsWarning").BooleanValue());
  EXPECT_EQ(Prefs->Get("FKey").StringValue(), "F0");
  EXPECT_EQ(Prefs->Get("Modifiers").StringValue(), "command,shift");
}

TEST_F(PreferencesModuleTest, AppNameNamesFolderAndFile) {
  Initialize("Other App");
  Prefs->Load();
  Prefs->Set("FKey", Variant("F1"));
  ASSERT_TRUE(Prefs->Save());
  // A name with a space is kept as it is for both the folder and the file.
  EXPECT_TRUE(fs::exists(ConfigFolder() / "Other App" / "Other App.pref"));
}

TEST_F(PreferencesModuleTest, AnAppNameThatIsNoFileNameIsRefused) {
  for (const char* name : {"", "..", "a/b"}) {
    SCOPED_TRACE(name);
    Initialize(name);
    EXPECT_THROW(Prefs->Load(), framework::IOException);
    EXPECT_THROW(Prefs->Remove(), framework::IOException);
    // Save reports failure by its result and does not throw, unlike Load and Remove.
    EXPECT_FALSE(Prefs->Save());
  }
  // No name in the loop left a folder or file under the config folder.
  EXPECT_EQ(FolderContents(ConfigFolder()).size(), 0u);
}

}  // namespace
}  // namespace nolv::Preferences
