/*
 * Checks the character ranges of Hotkey::WarningKinds by running each kind's pattern through
 * RegExMBS_Match against single encoded code points. The tests probe the edges of each range
 * against neighbours just outside it, count whole blocks, and check that kinds 2 to 7 do not
 * overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <unicode/utf8.h>

#include "hotkey/regex_mbs.h"
#include "hotkey/warning_kinds.h"

namespace nolv::testing {
namespace {

// Encodes one code point as UTF-8 with ICU's unchecked append. Four bytes is the most one code
// point takes, and every value passed here is at most 0x10FFFF.
std::string Utf8(UChar32 c) {
  char bytes[4];
  int32_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, c);
  return std::string(bytes, static_cast<std::size_t>(length));
}

// Kinds numbered as the alert lists them: 1 combining, 2 emoji modifier, 3 regional indicator,
// 4 private use, 5 radicals, 6 compatibility ideographs, 7 vertical punctuation.
bool Found(int kind, UChar32 c) {
  // Kinds are numbered from 1 and the table from 0; the match is case-sensitive.
  return RegEx_MBS::RegExMBS_Match(Utf8(c), Hotkey::WarningKinds()[kind - 1].pattern, false);
}

TEST(WarningKinds, RangesEndWhereTheBlocksEnd) {
  struct Case {
    int kind;
    UChar32 in;
    UChar32 out;
  };
  // Each row pairs a code point inside a kind's range with one just outside the same edge.
  const Case cases[] = {
      {1, 0x0301, 'e'},     {1, 0x20DD, 0x02C6},  // Me is a mark, a modifier letter is not
      {2, 0x1F3FB, 0x1F3FA}, {2, 0x1F3FF, 0x1F400},
      {3, 0x1F1E6, 0x1F1E5}, {3, 0x1F1FF, 0x1F200},
      {4, 0xE000, 0xD7FF}, {4, 0xF8FF, 0xF900}, {4, 0xF0000, 0xFFFFE}, {4, 0x10FFFD, 0x10FFFF},
      {5, 0x2E80, 0x2E7F},   {5, 0x2FDF, 0x2FE0},
      {6, 0xF900, 0xF8FF},   {6, 0xFA0D, 0xFA0E},  {6, 0xFAFF, 0xFB00},
      {6, 0x2F800, 0x2F7FF}, {6, 0x2FFFF, 0x30000},
      {7, 0xFE10, 0xFE0F},   {7, 0xFE19, 0xFE1A},  {7, 0xFE30, 0xFE2F},
      {7, 0xFE44, 0xFE45},   {7, 0xFE47, 0xFE46},  {7, 0xFE48, 0xFE49},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Found(c.kind, c.in)) << "kind " << c.kind << " U+" << std::hex << c.in;
    EXPECT_FALSE(Found(c.kind, c.out)) << "kind " << c.kind << " U+" << std::hex << c.out;
  }
}

TEST(WarningKinds, CompatibilityIdeographsLeaveOutTheTwelveUnifiedOnes) {
  const UChar32 unified[] = {0xFA0E, 0xFA0F, 0xFA11, 0xFA13, 0xFA14, 0xFA1F,
                             0xFA21, 0xFA23, 0xFA24, 0xFA27, 0xFA28, 0xFA29};
  int found = 0;
  // The block F900 to FAFF holds 0x200 code points, and all but the twelve listed unified ones
  // must match.
  for (UChar32 c = 0xF900; c <= 0xFAFF; ++c) found += Found(6, c) ? 1 : 0;
  EXPECT_EQ(found, 0x200 - 12);
  for (UChar32 c : unified) EXPECT_FALSE(Found(6, c)) << std::hex << c;
}

TEST(WarningKinds, VerticalPunctuationIsExactlyThirtyThreeCharacters) {
  int found = 0;
  // Scans the whole FE00 to FE6F area, so any stray code point matched by the pattern would change
  // the count of 33.
  for (UChar32 c = 0xFE00; c <= 0xFE6F; ++c) found += Found(7, c) ? 1 : 0;
  EXPECT_EQ(found, 33);
}

TEST(WarningKinds, KindsDoNotOverlapOnTheirBoundaries) {
  // A character of one kind raises only that kind's line (marks aside, which are found anywhere).
  const UChar32 samples[] = {0x1F3FB, 0x1F1E6, 0xE000, 0x2E80, 0xF900, 0xFE10};
  for (int kind = 2; kind <= 7; ++kind) {
    for (int other = 2; other <= 7; ++other) {
      // samples[kind - 2] is a code point at the start of that kind's range; it must match its own
      // kind and none of the others.
      EXPECT_EQ(Found(other, samples[kind - 2]), other == kind) << kind << " vs " << other;
    }
  }
}

}  // namespace
}  // namespace nolv::testing
