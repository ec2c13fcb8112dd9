/*
 * Compares NFC_Safety with testing::PlaceholderProcedure, first on hand-picked edge cases and then
 * on generated text that holds every protected code point followed by marks. It also checks that
 * NFC_Safety is idempotent and keeps the text canonically equivalent. The fixture drains the
 * autorelease pool after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "normalization/generated_text.h"
#include "normalization/placeholder_oracle.h"
#include "normalization/unicode_normalization.h"
#include "normalization/utf8_builder.h"
#include "platform/cocoa/objc.h"

namespace nolv::UnicodeNormalization {
namespace {

using testing::CodePoints;
using testing::U;

// Where the two differ, the first differing code point and a little context.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // The context starts up to 12 bytes before the first differing byte and spans at most 24 bytes
  // of each text.
  const std::size_t from = i > 12 ? i - 12 : 0;
  return "at byte " + std::to_string(i) + ": " + CodePoints(a.substr(from, 24)) + " vs " +
         CodePoints(b.substr(from, 24));
}

class OracleTest : public ::testing::Test {
 protected:
  // Releases autoreleased objects at the end of each test, so they do not build up across tests.
  void TearDown() override { cocoa::DrainAutoreleasePool(); }
};

TEST_F(OracleTest, AgreesOnTheEdgeCases) {
  // Covers empty and ASCII text, a composing pair, protected characters alone and followed by
  // marks, protected marks after letters, and supplementary protected characters.
  const std::vector<std::string> texts = {
      "", "abc", "a.b", U({0x65, 0x301}), U({0x212B}), U({0x65, 0x341}), U({0x41, 0x344}),
      U({0x212B, 0x301}), U({0x212A, 0x301}), U({0xF900, 0x307}), U({0x4B, 0x301}),
      U({0x212B, 0x65, 0x301, 0x2126, 0x212B, 0x41, 0x30A, 0xF900, 0x212B, 0x301}),
      U({0x1D15E, 0x1D165, 0x301}), U({0x2FA1F, 0x301, 0x323}),
  };
  for (const auto& text : texts) {
    EXPECT_EQ(CodePoints(NFC_Safety(text)), CodePoints(testing::PlaceholderProcedure(text)))
        << CodePoints(text);
  }
}

TEST_F(OracleTest, AgreesOnEveryProtectedCodePointFollowedByMarks) {
  for (unsigned seed : {1u, 2u, 3u}) {
    // Each seed puts different ordinary text and marks around the same protected members.
    const std::string text = testing::GenerateProtectedText(seed);
    const std::string expected = testing::PlaceholderProcedure(text);
    const std::string actual = NFC_Safety(text);
    ASSERT_EQ(actual, expected) << "seed " << seed << " " << FirstDifference(actual, expected);
    // The reference itself must not have left a placeholder behind.
    EXPECT_EQ(expected.find('-'), std::string::npos);
  }
}

TEST_F(OracleTest, SafeNFCIsIdempotentAndCanonicallyEquivalent) {
  const std::string text = testing::GenerateProtectedText(7);
  const std::string once = NFC_Safety(text);
  EXPECT_EQ(NFC_Safety(once), once);
  // Equal NFD forms are the test of canonical equivalence between the result and the input.
  EXPECT_EQ(Form("NFD", once), Form("NFD", text));
}

}  // namespace
}  // namespace nolv::UnicodeNormalization
