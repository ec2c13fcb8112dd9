// Long runs of combining marks: safe NFC gives what ICU's NFC gives, in time that grows with the
// length of the text and not with its square, although ICU's own reordering of an out-of-order run
// is quadratic ("a" followed by 1 MB of U+0301 U+0316 takes it more than a minute).

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "normalization/character_kind.h"
#include "normalization/exclusion_class.h"
#include "normalization/filtered_reference.h"
#include "normalization/mark_runs.h"
#include "normalization/unicode_normalization.h"
#include "normalization/utf8_builder.h"

namespace nolv::UnicodeNormalization {
namespace {

using testing::CodePoints;
using testing::FilteredNFC;
using testing::FirstDifference;
using testing::U;

std::string Times(const std::string& piece, std::size_t n) {
  std::string text;
  text.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) text += piece;
  return text;
}

// The scan sorts what the table calls marks: every one must be a non-starter whose decomposition
// holds non-starters only, or sorting would move a mark across a starter. And every unprotected
// non-starter must be one, or an out-of-order run would reach ICU unsorted.
TEST(MarkRunTest, MarksAreTheUnprotectedNonStartersAndDecomposeIntoNonStarters) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  ASSERT_TRUE(U_SUCCESS(status));
  std::size_t marks = 0;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    const bool nonStarter = nfd->getCombiningClass(c) != 0;
    ASSERT_EQ(Kinds().Of(c) == CharacterKind::kMark, nonStarter && !IsProtected(c)) << std::hex << c;
    if (!nonStarter) continue;
    ++marks;
    const icu::UnicodeString decomposition = nfd->normalize(icu::UnicodeString(c), status);
    for (int32_t k = 0; k < decomposition.length(); k += U16_LENGTH(decomposition.char32At(k))) {
      ASSERT_NE(nfd->getCombiningClass(decomposition.char32At(k)), 0) << std::hex << c;
    }
  }
  EXPECT_GT(marks, 900u);
}

// Long runs whose NFC can be written down for any length n: each is checked against ICU at a
// length where ICU is quick, and then at about 1 MB against the same formula, with a bound on the
// time that quadratic work misses by far (a minute or more) and that a sanitizer build meets.
TEST(MarkRunTest, LongRunsAreNormalisedAsICUDoesInLinearTime) {
  struct Case {
    const char* what;
    std::function<std::string(std::size_t)> text;
    std::function<std::string(std::size_t)> expected;
  };
  const std::string acute = U({0x301}), graveBelow = U({0x316}), cedilla = U({0x327});
  const std::string horn = U({0x31B}), dotBelow = U({0x323});
  const std::string stem = U({0x1D165}), dotAbove = U({0x1D16D});  // musical marks, 216 and 226
  const std::vector<Case> cases = {
      {"acute and grave below after a (the acute composes once)",
       [&](std::size_t n) { return "a" + Times(acute + graveBelow, n); },
       [&](std::size_t n) { return U({0xE1}) + Times(graveBelow, n) + Times(acute, n - 1); }},
      {"acute and cedilla after e",
       [&](std::size_t n) { return "e" + Times(acute + cedilla, n); },
       [&](std::size_t n) { return U({0x229}) + Times(cedilla, n - 1) + Times(acute, n); }},
      {"three classes in reverse order after o: horn, then dot below compose",
       [&](std::size_t n) { return "o" + Times(acute + dotBelow + horn, n); },
       [&](std::size_t n) {
         return U({0x1EE3}) + Times(horn, n - 1) + Times(dotBelow, n - 1) + Times(acute, n);
       }},
      {"right after a protected character: nothing to compose with",
       [&](std::size_t n) { return U({0x212B}) + Times(acute + graveBelow, n); },
       [&](std::size_t n) { return U({0x212B}) + Times(graveBelow, n) + Times(acute, n); }},
      {"a protected mark splits the run in two",
       [&](std::size_t n) {
         return "a" + Times(acute + graveBelow, n) + U({0x344}) + Times(acute + graveBelow, n);
       },
       [&](std::size_t n) {
         return U({0xE1}) + Times(graveBelow, n) + Times(acute, n - 1) + U({0x344}) +
                Times(graveBelow, n) + Times(acute, n);
       }},
      {"supplementary marks",
       [&](std::size_t n) { return "a" + Times(dotAbove + stem, n); },
       [&](std::size_t n) { return "a" + Times(stem, n) + Times(dotAbove, n); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(CodePoints(c.expected(40)), CodePoints(FilteredNFC(c.text(40))));
    const std::string text = c.text(1 << 18);
    const auto started = std::chrono::steady_clock::now();
    const std::string normalized = NFC_Safety(text);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    const std::string expected = c.expected(1 << 18);
    ASSERT_EQ(normalized, expected) << FirstDifference(normalized, expected);
    ASSERT_LT(elapsed.count(), 5.0) << text.size() << " bytes";
  }
}

// Random text with long runs of marks of many classes (some that compose, some supplementary, some
// that decompose into others as protected characters), after starters that compose with them, that
// bring marks of their own or that compose with the character before them, beside protected
// characters and combining grapheme joiners, compared with ICU at sizes where ICU's quadratic
// reordering is still quick.
TEST(MarkRunTest, RandomTextWithLongRunsAgreesWithICU) {
  const std::vector<char32_t> marks = {0x301, 0x300, 0x316, 0x323, 0x327, 0x31B, 0x345, 0x334, 0x5B0,
                                       0x5B4, 0xF71, 0xF72, 0x302A, 0x315, 0x35C, 0x360, 0x1D165,
                                       0x1D16D, 0x3099, 0x94D, 0x1DCE, 0x20D0, 0x670, 0x308};
  const std::vector<char32_t> protectedMarks = {0x340, 0x341, 0x344};
  const std::vector<std::string> before = {
      "a", "e", "o", "u", "A", " ", "x", U({0x3C9}), U({0x3B1}), U({0x304B}), U({0x1100}),
      U({0x1D8}), U({0x1EC7}), U({0x1F87}), U({0x34F}), U({0x212B}), U({0xF900}), U({0x1D15E}),
      U({0xF73}), U({0x2126}), "",
      // Starters that compose with the character before them: a run must end at each.
      U({0x1161}), U({0x11A8}), U({0xCBF}), U({0xCD5}), U({0x9BE}), U({0xDCF}),
  };
  std::size_t longRuns = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    std::string text;
    for (unsigned pieces = 1 + random() % 12; pieces > 0; --pieces) {
      text += before[random() % before.size()];
      // Mostly short runs; one in three long, up to 1500 marks.
      const std::size_t length =
          random() % 3 == 0 ? kLongMarkRun + random() % 1500 : random() % (kLongMarkRun + 2);
      longRuns += length >= kLongMarkRun;
      for (std::size_t k = 0; k < length; ++k) {
        const bool protectedMark = random() % 200 == 0;
        text = testing::Append(std::move(text), protectedMark
                                                    ? protectedMarks[random() % protectedMarks.size()]
                                                    : marks[random() % marks.size()]);
      }
    }
    const std::string expected = FilteredNFC(text);
    const std::string actual = NFC_Safety(text);
    ASSERT_EQ(actual, expected) << "seed " << seed << ", " << FirstDifference(actual, expected);
  }
  EXPECT_GT(longRuns, 40u);
}

}  // namespace
}  // namespace nolv::UnicodeNormalization
