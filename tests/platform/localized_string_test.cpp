/*
 * Tests _GetLocalizedString and CurrentLanguage against JSON translation files written into a
 * folder under TestHome that NOLV_TRANSLATIONS_DIR points at. SetUp writes ja, fr, pt and pt_BR
 * files before every test, and a test may overwrite or delete them. The language comes from the
 * argument, or from LANGUAGE, LC_ALL, LC_MESSAGES and LANG when the argument is empty. The
 * expected lookup order is the exact language_territory file, then the bare language file, then
 * the default passed in. TearDown unsets only the folder variable, so locale variables set by one
 * test are still set in the next.
 */
#include "platform/framework/localized_string.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_environment.h"

namespace nolv::framework {
namespace {

namespace fs = std::filesystem;
using nolv::testing::TestHome;

class LocalizedStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mFolder = TestHome() / "translations";
    // create_directory returns false rather than throwing when the folder already exists, so SetUp
    // can run again over an existing folder.
    fs::create_directory(mFolder);
    // Overwrite is 1, so each test's folder replaces any value left in the environment.
    setenv("NOLV_TRANSLATIONS_DIR", mFolder.c_str(), 1);
    Write("ja.json", R"({"Localized.kSave": "保存", "LocalizedMenu.kLang": "ja"})");
    Write("fr.json", R"({"Localized.kSave": "Enregistrer"})");
    Write("pt.json", R"({"Localized.kSave": "Salvar", "Localized.kCancel": "Cancelar"})");
    // pt_BR holds only kSave, so a pt_BR lookup of kCancel has to fall through to pt.json.
    Write("pt_BR.json", R"j({"Localized.kSave": "Salvar (BR)"})j");
  }
  void TearDown() override { unsetenv("NOLV_TRANSLATIONS_DIR"); }

  // Each call truncates and rewrites the file. Binary mode keeps the bytes exactly as given. The
  // temporary stream closes at the end of the statement, so the file is complete before the next
  // lookup reads it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(mFolder / name, std::ios::binary) << text;
  }
  // An empty language leaves the choice to the environment variables, and "Save" is what every
  // failed lookup must return.
  static std::string Save(std::string_view language = {}) {
    return _GetLocalizedString("Localized.kSave", "Save", language);
  }

  fs::path mFolder;
};

TEST_F(LocalizedStringTest, LanguageArgumentChoosesTheTranslation) {
  struct Case {
    const char* language;
    const char* expected;
  };
  // Letter case, '-' versus '_', a codeset suffix and an @modifier are all ignored. pt_PT has no
  // file of its own, so it falls back to pt. C, POSIX, a path, an extra third component and a lone
  // '_' all give the default.
  for (const Case& c : std::vector<Case>{{"ja", "保存"},
                                         {"JA", "保存"},
                                         {"ja_JP.UTF-8", "保存"},
                                         {"ja-JP", "保存"},
                                         {"fr_CA@euro", "Enregistrer"},
                                         {"pt_BR", "Salvar (BR)"},
                                         {"pt-br", "Salvar (BR)"},
                                         {"pt_PT", "Salvar"},
                                         {"de", "Save"},
                                         {"C", "Save"},
                                         {"POSIX", "Save"},
                                         // never a path out of the translation folder
                                         {"../translations/ja", "Save"},
                                         {"/etc/passwd", "Save"},
                                         {"ja_JP_x", "Save"},
                                         {"_", "Save"}}) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(Save(c.language), c.expected);
  }
}

TEST_F(LocalizedStringTest, EmptyLanguageFollowsTheEnvironment) {
  struct Case {
    const char* label;
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // "fr:ja" takes the first entry of LANGUAGE, and ":pt_BR:ja" skips its empty first entry. An
  // empty LANGUAGE counts as unset, so LANG wins. C.UTF-8 in LC_ALL hides the ja in LANG and gives
  // no translation.
  const std::vector<Case> cases = {
      {"C locale", nullptr, nullptr, nullptr, "C", "Save"},
      {"nothing set", nullptr, nullptr, nullptr, nullptr, "Save"},
      {"LANG", nullptr, nullptr, nullptr, "ja_JP.UTF-8", "保存"},
      {"LC_MESSAGES over LANG", nullptr, nullptr, "fr_FR.UTF-8", "ja_JP.UTF-8", "Enregistrer"},
      {"LC_ALL over LC_MESSAGES", nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", nullptr, "保存"},
      {"LANGUAGE over all", "fr:ja", "ja_JP.UTF-8", nullptr, "ja", "Enregistrer"},
      {"LANGUAGE's first non-empty entry", ":pt_BR:ja", nullptr, nullptr, "C", "Salvar (BR)"},
      {"empty LANGUAGE is unset", "", nullptr, nullptr, "ja", "保存"},
      {"C.UTF-8", nullptr, "C.UTF-8", nullptr, "ja", "Save"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A null value unsets the variable, so each case sees only the variables it lists and nothing
    // left over from the case before.
    auto set = [](const char* name, const char* value) {
      if (value == nullptr) {
        unsetenv(name);
      } else {
        setenv(name, value, 1);
      }
    };
    set("LANGUAGE", c.language);
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", c.lcMessages);
    set("LANG", c.lang);
    EXPECT_EQ(Save(), c.expected);
  }
}

TEST_F(LocalizedStringTest, MissingKeysFallBackThroughTheRegionToTheDefault) {
  // pt_BR.json lacks kCancel, so the value comes from pt.json. ja has no kCancel in either file,
  // so the default comes back.
  EXPECT_EQ(_GetLocalizedString("Localized.kCancel", "Cancel", "pt_BR"), "Cancelar");
  EXPECT_EQ(_GetLocalizedString("Localized.kCancel", "Cancel", "ja"), "Cancel");
  // An empty default is returned as it is when no file has the key.
  EXPECT_EQ(_GetLocalizedString("No.such.key", "", "ja"), "");
  EXPECT_EQ(_GetLocalizedString("LocalizedMenu.kLang", "en", "ja"), "ja");
}

// No result may be cached. A rewritten file gives its new text at once, and a deleted file gives
// the default.
TEST_F(LocalizedStringTest, EveryCallReadsTheTranslationAnew) {
  EXPECT_EQ(Save("fr"), "Enregistrer");
  Write("fr.json", R"({"Localized.kSave": "Sauver"})");
  EXPECT_EQ(Save("fr"), "Sauver");
  fs::remove(mFolder / "fr.json");
  EXPECT_EQ(Save("fr"), "Save");
}

TEST_F(LocalizedStringTest, BrokenTranslationsFallBackWithoutCrashing) {
  struct Case {
    const char* label;
    std::string text;
  };
  // Each case overwrites fr.json. A file that does not parse, a top level that is not an object, a
  // value that is not a non-empty string, invalid UTF-8, 100000 levels of nesting and a file of
  // about 2 MiB must all give the default and must not crash.
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"not JSON", "{\"Localized.kSave\": \"Sauver\""},
      {"an array", "[\"Localized.kSave\", \"Sauver\"]"},
      {"a string", "\"Sauver\""},
      {"value not a text", R"({"Localized.kSave": 7})"},
      {"value an object", R"({"Localized.kSave": {"text": "Sauver"}})"},
      {"empty text", R"({"Localized.kSave": ""})"},
      {"invalid UTF-8", "{\"Localized.kSave\": \"\xFF\"}"},
      {"deeply nested", std::string(100000, '[')},
      {"too large", "{\"Localized.kSave\": \"" + std::string(2 * 1024 * 1024, 'x') + "\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Write("fr.json", c.text);
    EXPECT_EQ(Save("fr"), "Save");
  }
}

TEST_F(LocalizedStringTest, AFolderInPlaceOfTheFileFallsBack) {
  // A directory named de.json cannot be read as a file, so the lookup must give the default.
  fs::create_directory(mFolder / "de.json");
  EXPECT_EQ(Save("de"), "Save");
}

// With the override unset, lookups use the translations shipped with the program. These include ja
// with LocalizedMenu.kLang, but not xx.
TEST_F(LocalizedStringTest, WithoutOverrideTheShippedTranslationsAreFound) {
  unsetenv("NOLV_TRANSLATIONS_DIR");
  EXPECT_EQ(_GetLocalizedString("LocalizedMenu.kLang", "en", "ja"), "ja");
  EXPECT_EQ(_GetLocalizedString("LocalizedMenu.kLang", "en", "xx"), "en");
}

TEST(CurrentLanguageTest, ReducesTheLocaleToLanguageAndTerritory) {
  struct Case {
    const char* lang;
    const char* expected;
  };
  // The codeset (".UTF-8") and the modifier ("@euro", "@latin") are stripped. C, POSIX, C.UTF-8,
  // an empty LANG and a value containing ';' all give an empty string.
  for (const Case& c : std::vector<Case>{{"ja_JP.UTF-8", "ja_JP"},
                                         {"de_DE@euro", "de_DE"},
                                         {"en", "en"},
                                         {"sr_RS.UTF-8@latin", "sr_RS"},
                                         {"C", ""},
                                         {"POSIX", ""},
                                         {"C.UTF-8", ""},
                                         {"", ""},
                                         {"a;b", ""}}) {
    SCOPED_TRACE(c.lang);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(CurrentLanguage(), c.expected);
  }
}

}  // namespace
}  // namespace nolv::framework
