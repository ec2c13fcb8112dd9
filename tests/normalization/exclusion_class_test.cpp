/*
 * Checks ExclusionSet, IsProtected and ExclusionClass against ICU. The set must equal ICU's
 * Full_Composition_Exclusion property plus two compatibility-ideograph ranges: 1174 members, 118
 * of them outside those ranges. Every code point that NFC changes on its own must be a member.
 * IsProtected must agree with the set everywhere. The bracket-expression text must parse as
 * exactly 75 escaped items and make the regular-expression engine match the same code points.
 */
#include "normalization/exclusion_class.h"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <memory>
#include <string>

#include "normalization/utf8_builder.h"
#include "platform/framework/regex.h"

namespace nolv::UnicodeNormalization {
namespace {

// Builds the expected set independently; add() takes the two ranges whole, whether or not each
// code point in them is assigned.
icu::UnicodeSet ByTheRule() {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeSet set;
  set.applyIntPropertyValue(UCHAR_FULL_COMPOSITION_EXCLUSION, 1, status);
  EXPECT_TRUE(U_SUCCESS(status));
  set.add(0xF900, 0xFAFF);
  set.add(0x2F800, 0x2FA1F);
  return set;
}

TEST(ExclusionClassTest, HoldsExactly1174CodePointsByTheRule) {
  EXPECT_EQ(ExclusionSet().size(), 1174);
  // UnicodeSet equality compares membership, so a set with the right size but the wrong members
  // still fails here.
  EXPECT_TRUE(ExclusionSet() == ByTheRule());
}

TEST(ExclusionClassTest, OutsideTheBlocksThe118StableMembers) {
  // Works on a thawed clone so that remove() takes effect and the shared set stays unchanged.
  std::unique_ptr<icu::UnicodeSet> thawed(ExclusionSet().cloneAsThawed());
  icu::UnicodeSet& outside = *thawed;
  outside.remove(0xF900, 0xFAFF);
  outside.remove(0x2F800, 0x2FA1F);
  EXPECT_EQ(outside.size(), 118);
}

TEST(ExclusionClassTest, MissesNoCodePointThatNFCChangesAlone) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  ASSERT_TRUE(U_SUCCESS(status));
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (U_IS_SURROGATE(c)) continue;
    const icu::UnicodeString alone(c);
    // The status is reused across iterations; any failure in one normalize call makes later calls
    // fail too.
    const bool changes = nfc->normalize(alone, status) != alone;
    if (changes) {
      EXPECT_TRUE(ExclusionSet().contains(c)) << std::hex << c;
    }
    // The reverse direction: a member that NFC leaves unchanged on its own, such as U+FA0E, is
    // allowed only inside the two ranges.
    if (ExclusionSet().contains(c) && !changes) {
      const bool inBlocks = (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FA1F);
      EXPECT_TRUE(inBlocks) << "only the blocks add members that NFC leaves alone: " << std::hex << c;
    }
  }
}

TEST(ExclusionClassTest, FastMembershipAgreesWithTheSetEverywhere) {
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    // Covers surrogates as well, unlike the NFC loops above.
    ASSERT_EQ(IsProtected(c), static_cast<bool>(ExclusionSet().contains(c))) << std::hex << c;
  }
  for (UChar32 c = 0; c < kFirstProtected; ++c) ASSERT_FALSE(IsProtected(c));
  // Ties kFirstProtectedLeadByte to the first byte of the UTF-8 encoding of kFirstProtected.
  EXPECT_EQ(testing::Append("", static_cast<char32_t>(kFirstProtected))[0], static_cast<char>(kFirstProtectedLeadByte));
}

TEST(ExclusionClassTest, BracketExpressionOf75EscapedItems) {
  const std::string& text = ExclusionClass();
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.front(), '[');
  EXPECT_EQ(text.back(), ']');
  // Items one after another from the first byte after "[" to the last before "]", nothing between.
  framework::RegEx item;
  item.Options.CaseSensitive = true;
  // The \G anchor pins each match to SearchStartPosition, so any byte that is not part of an item
  // stops the loop and leaves at short of body.size(); an item is \x{HHHH} or \x{HHHHH},
  // optionally a range.
  item.SearchPattern = R"(\G\\x\{[0-9A-F]{4,5}\}(?:-\\x\{[0-9A-F]{4,5}\})?)";
  const std::string body = text.substr(1, text.size() - 2);
  int items = 0;
  std::int64_t at = 0;
  // The loop ends when no item starts at the current position.
  while (const auto match = item.Search(body)) {
    ++items;
    at += static_cast<std::int64_t>(match->SubExpressionString(0).size());
    item.SearchStartPosition = at;
  }
  EXPECT_EQ(at, static_cast<std::int64_t>(body.size())) << "something other than escaped items";
  EXPECT_EQ(items, 75);
}

TEST(ExclusionClassTest, TheRegExEngineReadsTheSameClass) {
  // Every code point but the surrogates in one text; the case-sensitive search must find exactly the
  // members, one character per match, also above U+FFFF.
  icu::UnicodeString all;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (!U_IS_SURROGATE(c)) all.append(c);
  }
  std::string text;
  all.toUTF8String(text);
  framework::RegEx regex;
  regex.SearchPattern = ExclusionClass();
  regex.Options.CaseSensitive = true;
  icu::UnicodeSet found;
  // Each search restarts at the byte just past the previous match, so each member in the text is
  // found exactly once.
  for (;;) {
    const auto match = regex.SearchValidUTF8(text);
    if (!match) break;
    const icu::UnicodeString one = icu::UnicodeString::fromUTF8(match->SubExpressionString(0));
    // A match of more or fewer than one code point fails here, including one above U+FFFF.
    ASSERT_EQ(one.countChar32(), 1);
    found.add(one.char32At(0));
    regex.SearchStartPosition = match->SubExpressionStartB(0) +
                                static_cast<std::int64_t>(match->SubExpressionString(0).size());
  }
  EXPECT_TRUE(found == ExclusionSet()) << "engine found " << found.size();
}

TEST(ExclusionClassTest, TellingMembersAndNonMembers) {
  // Property members and range members, including the range edges U+F900 and U+2FA1E.
  for (UChar32 c : {0x0340, 0x0344, 0x037E, 0x0958, 0x0F73, 0x1F71, 0x2000, 0x2126, 0x212A, 0x212B,
                    0x2329, 0x2ADC, 0xF900, 0xFA0E, 0xFB1D, 0x1D15E, 0x2F800, 0x2FA1E}) {
    EXPECT_TRUE(ExclusionSet().contains(c)) << std::hex << c;
  }
  // Near misses: U+F8FF, U+FB00, U+2F7FF and U+2FA20 lie just outside the ranges, and U+00C5 and
  // U+03A9, which NFC gives for U+212B and U+2126, are not members.
  for (UChar32 c : {0x004B, 0x006B, 0x00C5, 0x00E5, 0x03A9, 0x03C9, 0x0300, 0x2002, 0x8C48, 0x0301,
                    0xF8FF, 0xFB00, 0x2FA20, 0x2F7FF}) {
    EXPECT_FALSE(ExclusionSet().contains(c)) << std::hex << c;
  }
}

}  // namespace
}  // namespace nolv::UnicodeNormalization
