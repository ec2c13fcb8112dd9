/*
 * Tests the four normalisation functions (canonical and compatibility, decomposed and
 * precomposed), which take and return UTF-8 in std::string. A table checks every input in all four
 * forms. Further tests check that invalid UTF-8 is returned unchanged, that an embedded NUL
 * survives, and that a long run of composable pairs is handled in linear time.
 */
#include "platform/cocoa/nsstring_normalization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nolv::cocoa {
namespace {

// Expected results are listed in the order decomposed canonical, decomposed compatibility,
// precomposed canonical and precomposed compatibility.
struct Case {
  std::string input, nfd, nfkd, nfc, nfkc;
};

TEST(NSStringNormalizationTest, FourForms) {
  const std::vector<Case> cases = {
      {"", "", "", "", ""},
      {"abc", "abc", "abc", "abc", "abc"},
      {"\xC3\xA9", "e\xCC\x81", "e\xCC\x81", "\xC3\xA9", "\xC3\xA9"},                 // é
      {"e\xCC\x81", "e\xCC\x81", "e\xCC\x81", "\xC3\xA9", "\xC3\xA9"},
      {"\xE2\x89\xA0", "=\xCC\xB8", "=\xCC\xB8", "\xE2\x89\xA0", "\xE2\x89\xA0"},    // ≠
      {"\xE2\x80\xA6", "\xE2\x80\xA6", "...", "\xE2\x80\xA6", "..."},                 // …
      {"\xEF\xAC\x81", "\xEF\xAC\x81", "fi", "\xEF\xAC\x81", "fi"},                   // ﬁ
      {"\xE2\x84\xAB", "A\xCC\x8A", "A\xCC\x8A", "\xC3\x85", "\xC3\x85"},             // Å sign
      {"\xEA\xB0\x80", "\xE1\x84\x80\xE1\x85\xA1", "\xE1\x84\x80\xE1\x85\xA1", "\xEA\xB0\x80",
       "\xEA\xB0\x80"},                                                                // 가
  };
  // Each input is checked in all four forms, so the table covers the difference between canonical
  // and compatibility mappings for every entry.
  for (const auto& c : cases) {
    EXPECT_EQ(decomposedStringWithCanonicalMapping(c.input), c.nfd) << c.input;
    EXPECT_EQ(decomposedStringWithCompatibilityMapping(c.input), c.nfkd) << c.input;
    EXPECT_EQ(precomposedStringWithCanonicalMapping(c.input), c.nfc) << c.input;
    EXPECT_EQ(precomposedStringWithCompatibilityMapping(c.input), c.nfkc) << c.input;
  }
}

TEST(NSStringNormalizationTest, InvalidUtf8ComesBackByteForByte) {
  // A normaliser would otherwise read these as U+FFFD and the original bytes would be lost.
  const std::vector<std::string> texts = {
      "\xFF", "e\xCC\x81\xFF", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x84"};
  for (const auto& text : texts) {
    EXPECT_EQ(precomposedStringWithCanonicalMapping(text), text);
    EXPECT_EQ(decomposedStringWithCanonicalMapping(text), text);
    EXPECT_EQ(precomposedStringWithCompatibilityMapping(text), text);
    EXPECT_EQ(decomposedStringWithCompatibilityMapping(text), text);
  }
}

TEST(NSStringNormalizationTest, EmbeddedNulSurvives) {
  // The length 7 is given explicitly because the literal contains a NUL. Each 3-byte pair composes
  // to 2 bytes, giving 5 bytes with the NUL in the middle.
  const std::string text("e\xCC\x81\0e\xCC\x81", 7);
  EXPECT_EQ(precomposedStringWithCanonicalMapping(text), std::string("\xC3\xA9\0\xC3\xA9", 5));
}

TEST(NSStringNormalizationTest, LongDecomposedTextIsLinear) {
  // QString::normalized is quadratic on long runs of combining marks; this must stay quick.
  std::string text;
  // 6 << 20 is 6291456 bytes. The reserve avoids reallocating while the loop appends.
  text.reserve(6 << 20);
  while (text.size() < (6u << 20)) text += "e\xCC\x81";
  const std::string nfc = precomposedStringWithCanonicalMapping(text);
  // 6291456 is divisible by 3, so the loop stops at exactly that size. Each 3-byte pair composes
  // to 2 bytes, so the expected size is 4194304.
  EXPECT_EQ(nfc.size(), text.size() / 3 * 2);
}

}  // namespace
}  // namespace nolv::cocoa
