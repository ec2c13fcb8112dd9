// The shortcut for text that needs no normalising, and texts long enough to have tripped the
// regular-expression engine's limits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "normalization/ascii_words.h"
#include "normalization/unicode_normalization.h"
#include "normalization/utf8_builder.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_dialogs.h"
#include "support/long_words.h"

namespace nolv::UnicodeNormalization {
namespace {

using testing::CodePoints;
using testing::LongWords;
using testing::U;

constexpr const char* kWordsAndSpace = R"(^[\w\s]+$)";

std::vector<std::string> MessageBoxes() {
  return headless::Current().DialogsControl().MessageBoxTexts();
}

TEST(ShortcutTest, ByteScanAgreesWithTheEngineOnEveryCharacter) {
  // Each of U+0000 ... U+00FF, and each byte of 0x80 or more on its own (not UTF-8), at the start,
  // in the middle and at the end of texts long and short, so that every part of the scan meets it.
  std::vector<std::string> odd;
  for (char32_t c = 0; c <= 0xFF; ++c) odd.push_back(U({c}));
  for (int b = 0x80; b <= 0xFF; ++b) odd.emplace_back(1, static_cast<char>(b));
  const std::string filler = "Ab_9 \t\r\n\v\f";
  for (const std::string& c : odd) {
    for (std::size_t length : {0u, 1u, 63u, 64u, 65u, 200u}) {
      std::string around;
      while (around.size() < length) around += filler[around.size() % filler.size()];
      for (std::size_t at : {std::size_t{0}, length / 2, length}) {
        const std::string text = around.substr(0, at) + c + around.substr(at);
        const std::string where = CodePoints(c) + " at " + std::to_string(at) + " of " +
                                  std::to_string(length);
        const bool engine = Mach_TreatAsOneLIne(text, kWordsAndSpace, 0, true);
        ASSERT_EQ(IsAsciiWordsAndWhiteSpace(text), engine) << where;
        // Form hands back what needs no normalising under any name, and nothing else.
        ASSERT_EQ(Form("NFX", text), engine ? text : "") << where;
      }
    }
  }
  EXPECT_FALSE(IsAsciiWordsAndWhiteSpace(""));
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST(ShortcutTest, VeryLongAsciiTextShowsNoBox) {
  const std::string words = LongWords();
  struct LongCase {
    const char* what;
    std::string text;
    bool wordsAndSpaceOnly;
    std::string nfc;
  };
  const std::vector<LongCase> cases = {
      {"words only", words, true, words},
      {"a full stop at the very end", words + "The end.", false, words + "The end."},
      {"an e-acute to compose at the very end", words + "Caf" + U({0x65, 0x301}), false,
       words + "Caf" + U({0xE9})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mach_TreatAsOneLIne(c.text, kWordsAndSpace, 0, true), c.wordsAndSpaceOnly) << c.what;
    // Compared as a whole, not by EXPECT_EQ, so that a failure does not print 12 MB.
    EXPECT_TRUE(NFC_Safety(c.text) == c.nfc) << c.what;
    EXPECT_TRUE(Form("NFC", c.text) == c.nfc) << c.what;
    EXPECT_TRUE(MessageBoxes().empty()) << c.what << ": " << MessageBoxes().front();
  }
}

TEST(ShortcutTest, RunawayPatternStillShowsTheBox) {
  EXPECT_FALSE(Mach_TreatAsOneLIne(std::string(40, 'a') + "!", "(a+)+$", 0, true));
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(MessageBoxes()[0].rfind("RegEx error: \n", 0), 0u) << MessageBoxes()[0];
  EXPECT_NE(MessageBoxes()[0].find("match limit"), std::string::npos) << MessageBoxes()[0];
}

}  // namespace
}  // namespace nolv::UnicodeNormalization
