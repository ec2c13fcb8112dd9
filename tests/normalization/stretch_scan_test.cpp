// The normaliser copies stretches it judges stable without asking ICU, and checks UTF-8 in the same
// scan. Both shortcuts are checked here against independent references: ICU's own filtered
// normaliser (NFC applied only to the spans outside the exclusion set, each span by itself) and the
// framework's UTF-8 check.

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "normalization/character_kind.h"
#include "normalization/filtered_reference.h"
#include "normalization/protected_nfc.h"
#include "normalization/unicode_normalization.h"
#include "normalization/utf8_builder.h"
#include "platform/framework/utf8.h"

namespace nolv::UnicodeNormalization {
namespace {

using testing::Append;
using testing::CodePoints;
using testing::FilteredNFC;
using testing::FirstDifference;
using testing::U;

// Every code point up to the end of the CJK supplement, in the contexts where the scan's judgement
// matters: alone between protected characters, after a letter it may compose with (alone and
// followed by marks that may compose with it or be reordered against it), and before a kana voicing
// mark. A code point
// wrongly taken as stable shows up as text left unnormalised.
TEST(StretchScanTest, AgreesWithFilteredNFCForEveryCodePointInContext) {
  constexpr char32_t kChunk = 0x1000;
  for (char32_t first = 0; first < 0x30000; first += kChunk) {
    std::string text;
    for (char32_t c = first; c < first + kChunk; ++c) {
      if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) continue;
      text = Append(std::move(text), 0x212B);
      text = Append(std::move(text), c);
      text = Append(std::move(text), 0x212B);
      text += "e";
      text = Append(std::move(text), c);
      text = Append(std::move(text), 0x301);
      text = Append(std::move(text), 0x323);
      text = Append(std::move(text), 0xF900);
      text = Append(std::move(text), c);
      text = Append(std::move(text), 0x3099);
      text = Append(std::move(text), 0x212B);
      text += "A";
      text = Append(std::move(text), c);
      text = Append(std::move(text), 0x2126);
    }
    const std::string expected = FilteredNFC(text);
    const std::string actual = NFC_Safety(text);
    ASSERT_EQ(actual, expected) << "code points from U+" << std::hex << static_cast<unsigned>(first)
                                << ", " << FirstDifference(actual, expected);
  }
}

// What the scan copies without asking ICU must be text that passes ICU's NFC quick check: every
// stable character passes it alone, as a starter, so that any run of them passes too.
TEST(StretchScanTest, StableCharactersPassTheQuickCheckAsStarters) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  ASSERT_TRUE(U_SUCCESS(status));
  const CharacterKinds& kinds = Kinds();
  std::size_t stable = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (U_IS_SURROGATE(c)) continue;
    ASSERT_EQ(kinds.Of(c) == CharacterKind::kProtected, static_cast<bool>(ExclusionSet().contains(c)))
        << std::hex << c;
    if (kinds.Of(c) != CharacterKind::kStable) continue;
    ++stable;
    ASSERT_EQ(nfc->getCombiningClass(c), 0) << std::hex << c;
    ASSERT_EQ(nfc->quickCheck(icu::UnicodeString(c), status), UNORM_YES) << std::hex << c;
  }
  // Nearly all of the BMP is stable; otherwise the scan would call ICU for ordinary text.
  EXPECT_GT(stable, 50000u);
}

// Random text from a pool mixing stable text, characters that compose or reorder, protected
// characters (BMP and supplementary, some that NFC would change and some it would not) and ASCII:
// long and short stretches, adjacent protected characters, a stretch that may change at either end.
TEST(StretchScanTest, AgreesWithFilteredNFCOnRandomText) {
  const std::vector<std::string> pool = {
      "a", "E", " ", "\n", "\u65e5", "\u306e", "\uff21", "\U0001F600", "\u00e9",
      U({0x65, 0x301}), U({0x301}), U({0x323}), U({0x3099}), U({0x1161}), U({0x11A8}),
      U({0x1100}), U({0xAC00}), U({0x0F71}), U({0x0F72}), U({0x1D165}), U({0x1D157}),
      U({0x212B}), U({0x2126}), U({0x0340}), U({0x0344}), U({0xF900}), U({0xFA0E}),
      U({0x2F800}), U({0x2FA1F}), U({0x1D15E}), U({0x0958}), U({0x093C}), U({0x0915}),
  };
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    std::string text;
    for (unsigned n = random() % 200; n > 0; --n) text += pool[random() % pool.size()];
    const std::string expected = FilteredNFC(text);
    const std::string actual = NFC_Safety(text);
    ASSERT_EQ(actual, expected) << "seed " << seed << ", " << FirstDifference(actual, expected);
  }
}

TEST(StretchScanTest, StretchBoundaries) {
  struct Case {
    const char* what;
    std::string input;
  };
  const std::vector<Case> cases = {
      {"protected first, then a stretch to compose", U({0x212B, 0x65, 0x301})},
      {"a stretch to compose, then protected last", U({0x65, 0x301, 0x212B})},
      {"a stretch to compose runs to the end", U({0x3042, 0xF900, 0x304B, 0x3099})},
      {"adjacent protected, empty stretches", U({0x212B, 0x2126, 0x301, 0xF900, 0x2F800})},
      {"only protected characters", U({0x212B, 0x212B, 0x0344})},
      {"stable text with protected characters only", U({0x65E5, 0xF900, 0x672C, 0xFA0E})},
      {"supplementary protected ends a stretch", U({0x41, 0x30A, 0x1D15E, 0x1D165})},
      {"mark right after a supplementary protected", U({0x2F800, 0x301, 0x41, 0x30A})},
      {"reordering needed across the whole text", U({0x61, 0x323, 0x302, 0x62, 0x301, 0x327})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePoints(NFC_Safety(c.input)), CodePoints(FilteredNFC(c.input))) << c.what;
  }
}

// The scan's UTF-8 check must give the same verdict as the framework's on every kind of sequence,
// wherever it stands: at the start, after ASCII, right after a protected character, and inside a
// stretch that is being looked through for its end (after a character NFC may change).
TEST(StretchScanTest, Utf8CheckAgreesWithTheFramework) {
  // Every lead byte; for the byte after it the edges of every range that a lead byte allows; for
  // the bytes after that, a continuation byte at either edge or something else.
  const std::vector<unsigned char> second = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F,
                                             0xA0, 0xBF, 0xC0, 0xC2, 0xE0, 0xF4, 0xFF};
  const std::vector<unsigned char> later = {0x41, 0x80, 0xBF, 0xC0};
  std::vector<std::string> sequences;
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    const std::string one(1, static_cast<char>(lead));
    sequences.push_back(one);
    for (unsigned char b1 : second) {
      const std::string two = one + static_cast<char>(b1);
      sequences.push_back(two);
      for (unsigned char b2 : later) {
        sequences.push_back(two + static_cast<char>(b2));
        for (unsigned char b3 : later) sequences.push_back(two + static_cast<char>(b2) + static_cast<char>(b3));
      }
    }
  }
  const std::vector<std::string> before = {"", "ab", U({0x212B}), U({0x65, 0x301})};
  std::size_t valid = 0, invalid = 0;
  for (const auto& sequence : sequences) {
    for (const auto& prefix : before) {
      const std::string text = prefix + sequence;
      const bool isValid = framework::IsValidUTF8(text);
      ASSERT_EQ(NormalizeBetweenProtected(text).has_value(), isValid)
          << CodePoints(prefix) << " + " << CodePoints(sequence);
      if (isValid) {
        ++valid;
      } else {
        ++invalid;
        ASSERT_EQ(NFC_Safety(text), text) << CodePoints(prefix) << " + " << CodePoints(sequence);
      }
    }
  }
  EXPECT_GT(valid, 0u);
  EXPECT_GT(invalid, 0u);
}

TEST(StretchScanTest, Utf8FaultsAfterAStretchToComposeLeaveTheTextAlone) {
  const std::vector<std::string> texts = {
      U({0x65, 0x301}) + "\xE3\x81",              // cut short at the end
      U({0x65, 0x301}) + "\xED\xA0\x80",          // a surrogate
      U({0x212B, 0x65, 0x301}) + "\xC0\xAF",      // overlong
      U({0x65, 0x301, 0x212B}) + "\xF4\x90\x80\x80",  // past U+10FFFF
      U({0x3042, 0x3099}) + "\x80" + U({0xF900}),     // stray continuation byte before a protected
  };
  for (const auto& text : texts) EXPECT_EQ(NFC_Safety(text), text) << CodePoints(text);
}

// NFC_Safety asks the shortcut only of ASCII text, which is right only while \w and \s match no
// other character: a letter, a space or a mark beyond ASCII never makes the shortcut hold.
TEST(StretchScanTest, ShortcutNeverHoldsForTextBeyondAscii) {
  for (char32_t c : {0x00AA, 0x00B5, 0x00BA, 0x00C0, 0x00E9, 0x0085, 0x00A0, 0x0301, 0x2003,
                     0x3000, 0x65E5, 0x1D7CE}) {
    const std::string text = Append("ab ", c);
    EXPECT_FALSE(Mach_TreatAsOneLIne(text, R"(^[\w\s]+$)", 0, true)) << CodePoints(text);
  }
  EXPECT_EQ(NFC_Safety(U({0x65, 0x301, 0xA0, 0x61})), U({0xE9, 0xA0, 0x61}));
}

}  // namespace
}  // namespace nolv::UnicodeNormalization
