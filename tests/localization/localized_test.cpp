/*
 * Tests the Localized and LocalizedMenu text functions, which take a language argument and return
 * the text for their key from a JSON translation file, or English when it has none. The folder is
 * chosen by NOLV_TRANSLATIONS_DIR and the language by LANG. Constants() lists every function with
 * its key and English text, and the tests check it against English fallback, a test translation
 * and the shipped Japanese file. TearDown unsets only the translations folder; LANG is set anew by
 * each test that uses translations.
 */
#include "localization/localized.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "localization/localized_menu.h"
#include "platform/framework/jsonitem.h"
#include "platform/framework/text.h"
#include "support/test_environment.h"

namespace nolv {
namespace {

namespace fs = std::filesystem;

// A text function paired with the key it is stored under in a translation file and its English
// fallback.
struct Constant {
  std::string (*text)(std::string_view);
  const char* key;
  const char* english;
};

// Every constant with its key and English text, in declaration order.
const std::vector<Constant>& Constants() {
  // 28 entries. The first test asserts this count, so adding a constant without listing it here
  // makes that test fail.
  static const std::vector<Constant> constants = {
      {Localized::kSave, "Localized.kSave", "Save"},
      {Localized::kCancel, "Localized.kCancel", "Cancel"},
      {Localized::Warning_if_any_of_these_characters,
       "Localized.Warning_if_any_of_these_characters", "Warning if any of these characters"},
      {Localized::kNolv_Preferences, "Localized.kNolv_Preferences", "Nolv - Preferences"},
      {Localized::kFound_in_clipboard_text, "Localized.kFound_in_clipboard_text",
       "Warning from Nolv"},
      {Localized::kExp_Combining_Character, "Localized.kExp_Combining_Character",
       "\xE2\x80\xA2 Combining Character detected."},
      {Localized::kExp_Emoji_Modifier, "Localized.kExp_Emoji_Modifier",
       "\xE2\x80\xA2 Emoji Modifier detected."},
      {Localized::Warning_characters, "Localized.Warning_characters",
       "- Combining Character\n- Emoji Modifier\n- Regional Indicator Symbol\n"
       "- Private Use Area (PUA)\n- CJK Radical/Kangxi Radical\n- CJK Compatible Ideograph\n"
       "- Vertical Text Punctuation"},
      {Localized::kExp_RI, "Localized.kExp_RI", "\xE2\x80\xA2 Regional Indicator Symbol detected."},
      {Localized::kExp_PUA, "Localized.kExp_PUA", "\xE2\x80\xA2 Private Use Area (PUA) detected."},
      {Localized::kExp_KR, "Localized.kExp_KR",
       "\xE2\x80\xA2 CJK Radical/Kangxi Radical detected."},
      {Localized::kExp_CI, "Localized.kExp_CI", "\xE2\x80\xA2 CJK Compatible Ideograph detected."},
      {Localized::kExp_VP, "Localized.kExp_VP", "\xE2\x80\xA2 Vertical Text Punctuation detected."},
      {LocalizedMenu::kDelete, "LocalizedMenu.kDelete", "Delete"},
      {LocalizedMenu::kCut, "LocalizedMenu.kCut", "Cut"},
      {LocalizedMenu::kFile, "LocalizedMenu.kFile", "File"},
      {LocalizedMenu::kEdit, "LocalizedMenu.kEdit", "Edit"},
      {LocalizedMenu::kCopy, "LocalizedMenu.kCopy", "Copy"},
      {LocalizedMenu::kPaste, "LocalizedMenu.kPaste", "Paste"},
      {LocalizedMenu::kHelp, "LocalizedMenu.kHelp", "Help"},
      {LocalizedMenu::kSelectAll, "LocalizedMenu.kSelectAll", "Select All"},
      {LocalizedMenu::kFileClose, "LocalizedMenu.kFileClose", "Close"},
      {LocalizedMenu::kWindow, "LocalizedMenu.kWindow", "Window"},
      {LocalizedMenu::kMinimize, "LocalizedMenu.kMinimize", "Minimize"},
      {LocalizedMenu::kZoom, "LocalizedMenu.kZoom", "Zoom"},
      {LocalizedMenu::kBringAllToFront, "LocalizedMenu.kBringAllToFront", "Bring All to Front"},
      {LocalizedMenu::kLang, "LocalizedMenu.kLang", "en"},
      {LocalizedMenu::kPreferences, "LocalizedMenu.kPreferences", "Preferences..."},
  };
  return constants;
}

// The constants by key in a translation file, as the file itself says (or nothing).
framework::JSONItem ReadTranslation(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads the whole file in binary, sized by its length in bytes, then loads the text as JSON.
  std::string text(fs::file_size(file), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  framework::JSONItem item;
  item.Load(text);
  return item;
}

class LocalizedTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("NOLV_TRANSLATIONS_DIR"); }
  static void UseTranslations(const fs::path& folder, const char* lang) {
    // Overwrite is 1, so values left by an earlier test are replaced.
    setenv("NOLV_TRANSLATIONS_DIR", folder.c_str(), 1);
    setenv("LANG", lang, 1);
  }
};

TEST_F(LocalizedTest, WithoutTranslationEveryConstantIsEnglish) {
  ASSERT_EQ(Constants().size(), 28u);
  // Under both a C locale and a German one, every constant comes back in English.
  for (const char* lang : {"C", "de_DE.UTF-8"}) {
    UseTranslations(NOLV_TEST_DATA_DIR "/translations", lang);
    for (const auto& c : Constants()) {
      SCOPED_TRACE(c.key);
      EXPECT_EQ(c.text(""), c.english);
    }
  }
}

TEST_F(LocalizedTest, EnglishTextsHaveTheirExactForm) {
  const std::string label = Localized::Warning_characters();
  // The label is 175 bytes in seven newline-separated lines, with no newline after the last.
  EXPECT_EQ(label.size(), 175u);
  EXPECT_EQ(framework::SplitB(label, "\n").size(), 7u);
  EXPECT_NE(label.back(), '\n');
  for (auto line :
       {Localized::kExp_Combining_Character, Localized::kExp_Emoji_Modifier, Localized::kExp_RI,
        Localized::kExp_PUA, Localized::kExp_KR, Localized::kExp_CI, Localized::kExp_VP}) {
    const std::string text = line("");
    // rfind at position 0 is a prefix test: each line starts with the same marker and space used
    // by the press test's expected lines.
    EXPECT_EQ(text.rfind("\xE2\x80\xA2 ", 0), 0u) << text;
    EXPECT_EQ(text.back(), '.') << text;
  }
  EXPECT_EQ(LocalizedMenu::kPreferences(), "Preferences...");  // three full stops, no ellipsis
}

TEST_F(LocalizedTest, JapaneseTranslationTakesItsTextsAndFallsBackForTheRest) {
  const fs::path folder = NOLV_TEST_DATA_DIR "/translations";
  const framework::JSONItem ja = ReadTranslation(folder / "ja.json");
  UseTranslations(folder, "ja_JP.UTF-8");
  EXPECT_EQ(LocalizedMenu::kLang(), "ja");
  int translated = 0;
  for (const auto& c : Constants()) {
    SCOPED_TRACE(c.key);
    // A key counts as translated only when it is present, holds text, and is not empty; otherwise
    // English is expected.
    const bool usable = ja.HasName(c.key) &&
                        ja.Value(c.key).Type() == framework::Variant::Types::Text &&
                        !ja.Value(c.key).StringValue().empty();
    if (usable) {
      ++translated;
      EXPECT_EQ(c.text(""), ja.Value(c.key).StringValue());
    } else {
      EXPECT_EQ(c.text(""), c.english);
    }
  }
  // The fixture translates some texts and lacks others, so both roads are taken.
  EXPECT_GT(translated, 2);
  EXPECT_LT(translated, 28);
}

TEST_F(LocalizedTest, EachCallLooksTheTextUpAnew) {
  // A folder of its own under the test home lets the test rewrite ja.json between calls.
  const fs::path folder = nolv::testing::TestHome() / "translations";
  fs::create_directory(folder);
  UseTranslations(folder, "ja");
  EXPECT_EQ(Localized::kSave(), "Save");
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // next lookup reads it.
  std::ofstream(folder / "ja.json") << R"({"Localized.kSave": "保存"})";
  EXPECT_EQ(Localized::kSave(), "保存");
  std::ofstream(folder / "ja.json") << R"({"Localized.kSave": "セーブ"})";
  EXPECT_EQ(Localized::kSave(), "セーブ");
}

TEST_F(LocalizedTest, ExplicitLanguageArgumentIsPassedThrough) {
  UseTranslations(NOLV_TEST_DATA_DIR "/translations", "C");
  // With LANG set to C, an explicit "ja" still selects the Japanese file, while an empty argument
  // gives English.
  EXPECT_EQ(LocalizedMenu::kLang("ja"), "ja");
  EXPECT_EQ(Localized::kSave("ja"), "保存");
  EXPECT_EQ(Localized::kSave(""), "Save");
}

TEST_F(LocalizedTest, ShippedJapaneseTranslationIsComplete) {
  const fs::path folder = fs::path(NOLV_RESOURCE_DIR) / "translations";
  const framework::JSONItem ja = ReadTranslation(folder / "ja.json");
  UseTranslations(folder, "ja_JP.UTF-8");
  EXPECT_EQ(LocalizedMenu::kLang(), "ja");
  for (const auto& c : Constants()) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(ja.HasName(c.key));
    // Every constant must be present in the shipped file and differ from English, including kLang,
    // which becomes "ja".
    EXPECT_NE(c.text(""), c.english);
  }
  const std::string label = Localized::Warning_characters();
  EXPECT_EQ(framework::SplitB(label, "\n").size(), 7u);
  EXPECT_NE(label.back(), '\n');
}

}  // namespace
}  // namespace nolv
