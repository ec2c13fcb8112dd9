#include "preferences/prefs_class.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "platform/framework/exceptions.h"
#include "preferences/preference_not_found_exception.h"
#include "preferences/prefs_test_support.h"

namespace nolv::Preferences {
namespace {

using framework::Variant;
using namespace test;

const char* const kKeys[] = {"IsWarning", "FKey", "Modifiers"};

TEST(PrefsClassTest, ConstructionTouchesNothingOnDisk) {
  PrefsClass prefs("Nolv");
  EXPECT_FALSE(prefs.mPrefs.Compact);
  EXPECT_EQ(prefs.mPrefs.ToString(), "{}");
  EXPECT_FALSE(fs::exists(AppFolder()));
  // Nothing located the file yet: Save has nowhere to write.
  prefs.Set("FKey", Variant("F3"));
  EXPECT_FALSE(prefs.Save());
  EXPECT_FALSE(fs::exists(AppFolder()));
}

TEST(PrefsClassTest, FirstStartCreatesTheFolderAndSaveCreatesTheFile) {
  PrefsClass prefs("Nolv");
  EXPECT_FALSE(prefs.Load());
  EXPECT_TRUE(fs::is_directory(AppFolder()));
  EXPECT_FALSE(fs::exists(PrefsFile()));

  prefs.Set("Modifiers", Variant("command,option"));
  prefs.Set("FKey", Variant("F19"));
  prefs.Set("IsWarning", Variant(false));
  ASSERT_TRUE(prefs.Save());
  // The indented form, exactly, with no line end after it.
  EXPECT_EQ(
      ReadFile(PrefsFile()),
      "{\n  \"FKey\": \"F19\",\n  \"IsWarning\": false,\n  \"Modifiers\": \"command,option\"\n}");
  EXPECT_EQ(FolderContents(AppFolder()), std::vector<std::string>{"Nolv.pref"});
}

TEST(PrefsClassTest, AFreshAccountWithoutConfigFolderStillGetsItsFolder) {
  ASSERT_FALSE(fs::exists(ConfigFolder()));
  PrefsClass prefs("Nolv");
  EXPECT_FALSE(prefs.Load());
  EXPECT_TRUE(fs::is_directory(AppFolder()));
  prefs.Set("FKey", Variant("F1"));
  EXPECT_TRUE(prefs.Save());
}

TEST(PrefsClassTest, SavedValuesLoadBackWithTheirTypes) {
  {
    PrefsClass prefs("Nolv");
    prefs.Load();
    prefs.Set("IsWarning", Variant(true));
    prefs.Set("FKey", Variant("F14"));
    prefs.Set("Modifiers", Variant(""));
    prefs.Set("Name", Variant("\xE6\x97\xA5\xE6\x9C\xAC \"quoted\" \\ back"));
    ASSERT_TRUE(prefs.Save());
  }
  PrefsClass prefs("Nolv");
  ASSERT_TRUE(prefs.Load());
  EXPECT_EQ(prefs.Get("IsWarning"), Variant(true));
  EXPECT_EQ(prefs.Get("FKey"), Variant("F14"));
  EXPECT_EQ(prefs.Get("Modifiers"), Variant(""));
  EXPECT_EQ(prefs.Get("Name").StringValue(), "\xE6\x97\xA5\xE6\x9C\xAC \"quoted\" \\ back");
}

TEST(PrefsClassTest, LoadByFileContent) {
  struct Case {
    const char* label;
    std::string text;
    bool loads;
    std::vector<std::string> present;  // of the three keys, after Load
  };
  const std::vector<Case> cases = {
      {"empty file", "", true, {}},
      {"white space only", "  \n\t\r\n", true, {}},
      {"one-line object",
       R"({"FKey":"F2","IsWarning":false,"Modifiers":"shift"})",
       true,
       {"IsWarning", "FKey", "Modifiers"}},
      {"some keys", "{\n\"FKey\" : \"F2\"\n}\n", true, {"FKey"}},
      {"null value counts as present", R"({"IsWarning": null})", true, {"IsWarning"}},
      {"truncated by a failed write", "{\n  \"FKey\": \"F2\",\n  \"IsW", false, {"Seed"}},
      {"not JSON", "FKey=F2", false, {"Seed"}},
      {"binary garbage", std::string("\x00\xFF\xFE{", 4), false, {"Seed"}},
      {"trailing garbage", R"({"FKey":"F2"} x)", false, {"Seed"}},
      {"nested too deeply", std::string(100000, '['), false, {"Seed"}},
      {"an array", R"(["FKey","F2"])", true, {}},
      {"a number", "14", true, {}},
      {"a string", "\"F14\"", true, {}},
      {"null", "null", true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteFile(PrefsFile(), c.text);
    PrefsClass prefs("Nolv");
    prefs.Set("Seed", Variant(true));  // what memory held before Load
    EXPECT_EQ(prefs.Load(), c.loads);
    for (const char* key : {"IsWarning", "FKey", "Modifiers", "Seed"}) {
      const bool expected = std::find(c.present.begin(), c.present.end(), key) != c.present.end();
      EXPECT_EQ(prefs.Has(key), Variant(expected)) << key;
    }
    EXPECT_EQ(ReadFile(PrefsFile()), c.text);  // Load never writes
  }
}

// A settings file takes a few dozen bytes. One beyond 1 MiB is not read: Load gives false (the
// defaults follow), says so in one line, and leaves the file and memory as they were.
TEST(PrefsClassTest, AFileBeyondOneMiBIsNotRead) {
  constexpr std::size_t kMiB = 1024 * 1024;
  const std::string object = R"({"FKey":"F7"})";
  struct Case {
    const char* label;
    std::size_t size;
    bool loads;
  };
  const Case cases[] = {
      {"exactly 1 MiB", kMiB, true},
      {"one byte more", kMiB + 1, false},
      {"2 MiB", 2 * kMiB, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Valid JSON: leading white space, then the object.
    WriteFile(PrefsFile(), std::string(c.size - object.size(), ' ') + object);
    const auto written = fs::last_write_time(PrefsFile());
    PrefsClass prefs("Nolv");
    prefs.Set("Seed", Variant(true));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(prefs.Load(), c.loads);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.Has("FKey").BooleanValue(), c.loads);
    EXPECT_EQ(prefs.Has("Seed").BooleanValue(), !c.loads);
    if (c.loads) {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_EQ(said, "nolv: the preferences file '" + PrefsFile().string() + "' (" +
                          std::to_string(c.size) +
                          " bytes) is larger than 1 MiB and was not read; the defaults are used.\n");
    }
    EXPECT_EQ(fs::file_size(PrefsFile()), c.size);
    EXPECT_EQ(fs::last_write_time(PrefsFile()), written);
  }
}

// The size is taken without reading: a sparse file of gigabytes costs no time and no memory.
TEST(PrefsClassTest, AHugeSparseFileIsLeftUnread) {
  constexpr std::uintmax_t kSize = 2ull * 1024 * 1024 * 1024;
  WriteFile(PrefsFile(), "{}");
  fs::resize_file(PrefsFile(), kSize);
  PrefsClass prefs("Nolv");
  ::testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(prefs.Load());
  const auto took = std::chrono::steady_clock::now() - start;
  ::testing::internal::GetCapturedStderr();
  EXPECT_LT(took, std::chrono::seconds(1));
  EXPECT_EQ(fs::file_size(PrefsFile()), kSize);
  std::ifstream in(PrefsFile(), std::ios::binary);
  char head[2] = {};
  in.read(head, 2);
  EXPECT_EQ(std::string(head, 2), "{}");
}

// Some files give more than their size says: a file still being written, or one of the kernel's
// (size 0, any length to read). The read itself stops after 1 MiB. The file here is this process's
// own memory map, made longer than 1 MiB by many small mappings of alternating protection.
TEST(PrefsClassTest, AFileLongerThanItsSizeIsReadNoFurtherThanOneMiB) {
  constexpr std::size_t kPages = 40000;
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* area = mmap(nullptr, kPages * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(area, MAP_FAILED);
  for (std::size_t i = 0; i < kPages; i += 2) {
    mprotect(static_cast<char*>(area) + i * page, page, PROT_READ);
  }
  {
    std::ifstream maps("/proc/self/maps", std::ios::binary);
    std::size_t length = 0;
    for (std::string line; std::getline(maps, line);) length += line.size() + 1;
    ASSERT_GT(length, 1024u * 1024) << "the map did not grow beyond 1 MiB";
  }
  fs::create_directories(AppFolder());
  fs::create_symlink("/proc/self/maps", PrefsFile());
  ASSERT_EQ(fs::file_size(PrefsFile()), 0u);

  PrefsClass prefs("Nolv");
  prefs.Set("Seed", Variant(true));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(prefs.Load());
  const std::string said = ::testing::internal::GetCapturedStderr();
  munmap(area, kPages * page);
  EXPECT_EQ(said, "nolv: the preferences file '" + PrefsFile().string() +
                      "' holds more than 1 MiB and was not used; the defaults are used.\n");
  EXPECT_TRUE(prefs.Has("Seed").BooleanValue()) << "memory is as it was";
  EXPECT_TRUE(fs::is_symlink(PrefsFile()));
}

TEST(PrefsClassTest, AFileThatCannotBeReadRaises) {
  // A folder in the file's place: it exists but cannot be opened as a file.
  fs::create_directories(PrefsFile());
  PrefsClass prefs("Nolv");
  EXPECT_THROW(prefs.Load(), framework::IOException);
  // The file was located before the failure; Save reports that it cannot replace a folder.
  prefs.Set("FKey", Variant("F1"));
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(fs::is_directory(PrefsFile()));
}

TEST(PrefsClassTest, AFileWithoutAnyRightsRaisesAndIsKept) {
  const std::string text = R"({"FKey":"F2"})";
  WriteFile(PrefsFile(), text);
  fs::permissions(PrefsFile(), fs::perms::none);
  PrefsClass prefs("Nolv");
  prefs.Set("Seed", Variant(true));
  {
    WithoutRootRights user;
    EXPECT_THROW(prefs.Load(), framework::IOException);
    EXPECT_TRUE(prefs.Has("Seed").BooleanValue());
    EXPECT_FALSE(prefs.Has("FKey").BooleanValue());
    // Nor may it be written: the settings it holds are not replaced.
    prefs.Set("FKey", Variant("F1"));
    EXPECT_FALSE(prefs.Save());
  }
  fs::permissions(PrefsFile(), fs::perms::owner_read);
  EXPECT_EQ(ReadFile(PrefsFile()), text);
}

// A file whose text Load could not take in is not in memory: a Save over it would lose all it holds.
// Here the user may write the file but not read it. Save leaves it and says so in one line; once the
// user has removed it, nothing is lost by writing a new one.
TEST(PrefsClassTest, AFileThatCouldNotBeReadIsNotReplaced) {
  const std::string text = R"({"FKey":"F2","Note":"keep"})";
  WriteFile(PrefsFile(), text);
  fs::permissions(PrefsFile(), fs::perms::owner_write);
  PrefsClass prefs("Nolv");
  std::string said;
  {
    WithoutRootRights user;
    EXPECT_THROW(prefs.Load(), framework::IOException);
    prefs.Set("FKey", Variant("F1"));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(prefs.Save());
    said = ::testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(said, "nolv: the preferences file '" + PrefsFile().string() +
                      "' could not be read; it is left as it is and the new settings last until "
                      "Nolv quits.\n");
  EXPECT_EQ(ReadFile(PrefsFile()), text);
  EXPECT_EQ(FolderContents(AppFolder()), std::vector<std::string>{"Nolv.pref"});

  fs::remove(PrefsFile());
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadFile(PrefsFile()), "{\n  \"FKey\": \"F1\"\n}");
}

// Settings that, written out, would be larger than 1 MiB would not be read at the next start. They
// are not written: the file keeps its old text, which the next start reads.
TEST(PrefsClassTest, SettingsTooLargeToBeReadBackAreNotWritten) {
  // Within the bound as it is; indented, one line per element, beyond it.
  std::string list = "[";
  for (int i = 0; i < 200000; ++i) list += "1,";
  list.back() = ']';
  const std::string text = R"({"List":)" + list + "}";
  WriteFile(PrefsFile(), text);
  PrefsClass prefs("Nolv");
  ASSERT_TRUE(prefs.Load());
  prefs.Set("FKey", Variant("F2"));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(prefs.Save());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "nolv: the preferences file '" + PrefsFile().string() + "' would grow to " +
                      std::to_string(prefs.mPrefs.ToString().size()) +
                      " bytes, beyond the 1 MiB that a start reads; it is left as it is and the new "
                      "settings last until Nolv quits.\n");
  EXPECT_EQ(ReadFile(PrefsFile()), text);
  PrefsClass again("Nolv");
  EXPECT_TRUE(again.Load());
}

// JSON that is no object holds no settings: nothing can be read from it, and the first setting
// replaces it by an object, which Save then writes.
TEST(PrefsClassTest, ANonObjectFileGivesWayToTheFirstSetting) {
  for (const char* text : {"[1, 2]", "14", "\"x\"", "null"}) {
    SCOPED_TRACE(text);
    WriteFile(PrefsFile(), text);
    PrefsClass prefs("Nolv");
    ASSERT_TRUE(prefs.Load());
    for (const char* key : kKeys) {
      EXPECT_FALSE(prefs.Has(key).BooleanValue());
      EXPECT_THROW(prefs.Get(key), PreferenceNotFoundException);
    }
    EXPECT_EQ(ReadFile(PrefsFile()), text) << "Load never writes";
    prefs.Set("FKey", Variant("F2"));
    prefs.Set("IsWarning", Variant(false));
    EXPECT_EQ(prefs.Get("FKey"), Variant("F2"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n  \"FKey\": \"F2\",\n  \"IsWarning\": false\n}");
  }
}

TEST(PrefsClassTest, GetOfAMissingKeyRaisesWithTheKey) {
  PrefsClass prefs("Nolv");
  for (const std::string key : {"FKey", "", "it's"}) {
    SCOPED_TRACE(key);
    const Variant has = prefs.Has(key);
    EXPECT_EQ(has.Type(), Variant::Types::Boolean);
    EXPECT_FALSE(has.BooleanValue());
    try {
      static_cast<void>(prefs.Get(key));
      ADD_FAILURE() << "Get of a missing key must raise";
    } catch (const PreferenceNotFoundException& e) {
      EXPECT_EQ(e.Message, "Preference value '" + key + "' does not exist.");
      EXPECT_EQ(e.ErrorNumber, 0);
      EXPECT_STREQ(e.what(), e.Message.c_str());
    }
  }
}

TEST(PrefsClassTest, SetChangesOnlyMemory) {
  WriteFile(PrefsFile(), R"({"FKey":"F2"})");
  PrefsClass prefs("Nolv");
  ASSERT_TRUE(prefs.Load());
  prefs.Set("FKey", Variant("F9"));
  prefs.Set("IsWarning", Variant(false));
  EXPECT_EQ(prefs.Get("FKey"), Variant("F9"));
  EXPECT_EQ(ReadFile(PrefsFile()), R"({"FKey":"F2"})");
}

TEST(PrefsClassTest, UnknownMembersSurviveEverySave) {
  WriteFile(PrefsFile(), R"({"FKey":"F2","Window":{"x":10,"y":[1,2]},"Note":"keep"})");
  PrefsClass prefs("Nolv");
  ASSERT_TRUE(prefs.Load());
  prefs.Set("FKey", Variant("F3"));
  ASSERT_TRUE(prefs.Save());
  ASSERT_TRUE(prefs.Save());
  framework::JSONItem saved;
  saved.Load(ReadFile(PrefsFile()));
  EXPECT_EQ(saved.Value("Note"), Variant("keep"));
  EXPECT_EQ(saved.Value("Window").StringValue(), R"({"x":10,"y":[1,2]})");
  EXPECT_EQ(saved.Value("FKey"), Variant("F3"));
}

TEST(PrefsClassTest, RemoveDeletesTheFileAndKeepsFolderAndMemory) {
  WriteFile(PrefsFile(), R"({"FKey":"F2"})");
  PrefsClass prefs("Nolv");
  ASSERT_TRUE(prefs.Load());
  prefs.Remove();
  EXPECT_FALSE(fs::exists(PrefsFile()));
  EXPECT_TRUE(fs::is_directory(AppFolder()));
  EXPECT_EQ(prefs.Get("FKey"), Variant("F2"));
  // A following Save writes what memory holds to a new file.
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadFile(PrefsFile()), "{\n  \"FKey\": \"F2\"\n}");
}

TEST(PrefsClassTest, CommandKeyAtStartDeletesTheFileBeforeLoading) {
  WriteFile(PrefsFile(), R"({"FKey":"F2"})");
  PrefsClass prefs("Nolv");
  prefs.Remove();
  EXPECT_FALSE(prefs.Load());
  EXPECT_FALSE(prefs.Has("FKey").BooleanValue());
  EXPECT_TRUE(fs::is_directory(AppFolder()));
  EXPECT_FALSE(fs::exists(PrefsFile()));
}

TEST(PrefsClassTest, RemoveWithoutTheFolderDoesNothing) {
  PrefsClass prefs("Nolv");
  prefs.Remove();
  EXPECT_FALSE(fs::exists(AppFolder()));
  EXPECT_FALSE(prefs.Save());  // Remove did not locate the file either
  EXPECT_FALSE(fs::exists(AppFolder()));
  // Not even once the folder is there: only Load (or Remove with the folder) locates the file.
  fs::create_directories(AppFolder());
  prefs.Set("FKey", Variant("F4"));
  EXPECT_FALSE(prefs.Save());
  EXPECT_FALSE(fs::exists(PrefsFile()));
}

TEST(PrefsClassTest, RemoveLocatesTheFileForSave) {
  fs::create_directories(AppFolder());
  PrefsClass prefs("Nolv");
  prefs.Remove();  // no file: nothing deleted, but the file is located
  prefs.Set("FKey", Variant("F4"));
  EXPECT_TRUE(prefs.Save());
  EXPECT_TRUE(fs::exists(PrefsFile()));
}

TEST(PrefsClassTest, SaveDoesNotRecreateARemovedFolder) {
  PrefsClass prefs("Nolv");
  prefs.Load();
  fs::remove_all(AppFolder());
  prefs.Set("FKey", Variant("F4"));
  EXPECT_FALSE(prefs.Save());
  EXPECT_FALSE(fs::exists(AppFolder()));
}

TEST(PrefsClassTest, SaveKeepsTheFileMode) {
  WriteFile(PrefsFile(), "{}");
  fs::permissions(PrefsFile(), fs::perms::owner_read | fs::perms::owner_write);
  PrefsClass prefs("Nolv");
  ASSERT_TRUE(prefs.Load());
  prefs.Set("FKey", Variant("F4"));
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(fs::status(PrefsFile()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// A store whose Get and Set are replaced, to show that member access goes through them.
class RecordingPrefs : public PrefsClass {
 public:
  using PrefsClass::PrefsClass;
  Variant Get(const std::string& key) const override {
    calls.push_back("Get " + key);
    return PrefsClass::Get(key);
  }
  void Set(const std::string& key, const Variant& value) override {
    calls.push_back("Set " + key);
    PrefsClass::Set(key, value);
  }
  mutable std::vector<std::string> calls;
};

TEST(PrefsClassTest, MemberAccessDispatchesThroughGetAndSet) {
  RecordingPrefs recording("Nolv");
  PrefsClass& prefs = recording;
  prefs.Operator_Lookup("FKey", Variant("F6"));
  EXPECT_EQ(prefs.Operator_Lookup("FKey"), Variant("F6"));
  EXPECT_THROW(prefs.Operator_Lookup("Missing"), PreferenceNotFoundException);
  EXPECT_EQ(recording.calls, (std::vector<std::string>{"Set FKey", "Get FKey", "Get Missing"}));
}

}  // namespace
}  // namespace nolv::Preferences
