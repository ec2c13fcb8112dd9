/*
 * Checks the text helpers against tables of inputs and expected results: byte counts,
 * character-based Left, replacing the first or every match, splitting and joining, reading and
 * writing numbers, and the line end. Each table-driven test loops over its cases and streams the
 * input into the failure message, so a failing row names itself. The cases fix the edge behaviour
 * callers rely on: empty text, empty find or separator strings, negative or oversized counts,
 * invalid or truncated UTF-8, and numbers at the limits of a double or a 64-bit integer.
 */
#include "platform/framework/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace nolv::framework {
namespace {

TEST(TextTest, LenBCountsBytesNotCharacters) {
  EXPECT_EQ(LenB(""), 0u);
  EXPECT_EQ(LenB("abc"), 3u);
  EXPECT_EQ(LenB("\xC3\xA9"), 2u);              // é
  EXPECT_EQ(LenB("\xF0\x9F\x8F\xBB"), 4u);      // U+1F3FB
  // Built from a pointer and a length of 3; built from the literal alone, the string would stop at
  // the NUL and hold only the a.
  EXPECT_EQ(LenB(std::string("a\0b", 3)), 3u);  // embedded NUL counts
}

// Left counts code points. An n of zero or less gives empty text, and an n past the end gives the
// whole text. A lead byte takes the continuation bytes that follow it but stops at a byte that is
// not one, so the truncated lead before a is returned alone.
TEST(TextTest, LeftTakesCharacters) {
  struct Case {
    std::string text;
    std::int64_t n;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"abc", 0, ""},
      {"abc", -1, ""},
      {"abc", 2, "ab"},
      {"abc", 3, "abc"},
      {"abc", 99, "abc"},
      {"", 5, ""},
      {"\xC3\xA9x", 1, "\xC3\xA9"},                          // two-byte character kept whole
      {"\xE6\x97\xA5\xE6\x9C\xAC", 1, "\xE6\x97\xA5"},       // 日本
      {"\xF0\x9F\x8F\xBBz", 1, "\xF0\x9F\x8F\xBB"},          // four-byte character
      {"e\xCC\x81", 1, "e"},                                 // a combining mark is its own code point
      {"\xFF" "a", 1, "\xFF"},                               // invalid byte counts as one character
      {"\xC3" "a", 1, "\xC3"},                               // truncated sequence, then a
      {"\xE6\x97", 1, "\xE6\x97"},                           // truncated at the end: never past it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Left(c.text, c.n), c.expected) << "text '" << c.text << "' n=" << c.n;
  }
}

// For aaa with find aa, the match at byte 0 is replaced and the scan resumes at byte 2, where only
// one a is left, giving ba.
TEST(TextTest, ReplaceAllBReplacesEveryByteOccurrence) {
  struct Case {
    std::string text, find, replacement, expected;
  };
  const std::vector<Case> cases = {
      {"a-b-c", "-", "+", "a+b+c"},
      {"aaa", "aa", "b", "ba"},            // left to right, no overlap
      {"abc", "", "x", "abc"},             // empty find: unchanged, no endless loop
      {"abc", "b", "", "ac"},
      {"aXa", "a", "aa", "aaXaa"},         // replacement is not rescanned
      {"Abc", "a", "x", "Abc"},            // bytes: case matters
      {"\xC3\xA9\xC3\xA9", "\xC3\xA9", "e", "ee"},
      {"", "a", "b", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceAllB(c.text, c.find, c.replacement), c.expected) << c.text;
  }
}

// Replace changes at most the first match, so FF1 keeps its second F. As with ReplaceAllB, an
// empty find leaves the text as it is.
TEST(TextTest, ReplaceOnlyTheFirstOccurrence) {
  struct Case {
    std::string text, find, replacement, expected;
  };
  const std::vector<Case> cases = {
      {"F14", "F", "", "14"},
      {"FF1", "F", "", "F1"},
      {"14", "F", "", "14"},
      {"", "F", "", ""},
      {"abc", "", "x", "abc"},
      {"a.b.c", ".", "::", "a::b.c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Replace(c.text, c.find, c.replacement), c.expected) << c.text;
  }
}

// A text with k separators is expected to give k plus 1 pieces, empty ones included. An empty text
// gives one empty piece and a lone comma gives two, while an empty separator returns the whole
// text as its only piece.
TEST(TextTest, SplitBKeepsEveryPiece) {
  using Pieces = std::vector<std::string>;
  struct Case {
    std::string text, separator;
    Pieces expected;
  };
  const std::vector<Case> cases = {
      {"command", ",", {"command"}},
      {"command,option", ",", {"command", "option"}},
      {"", ",", {""}},
      {",", ",", {"", ""}},
      {"a,,b", ",", {"a", "", "b"}},
      {",a,", ",", {"", "a", ""}},
      {" a , b", ",", {" a ", " b"}},  // pieces are not trimmed
      {"a::b", "::", {"a", "b"}},
      {"abc", "", {"abc"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitB(c.text, c.separator), c.expected) << "'" << c.text << "'";
  }
}

TEST(TextTest, JoinThenSplitGivesTheNamesBack) {
  const std::vector<std::string> names = {"command", "", "option"};
  EXPECT_EQ(Join(names, ","), "command,,option");
  // Join puts the separator only between items, so splitting on the same separator gives the list
  // back as long as no item contains it. An empty list does not round-trip, since it joins to
  // empty text and that splits into one empty piece.
  EXPECT_EQ(SplitB(Join(names, ","), ","), names);
  EXPECT_EQ(Join({}, ","), "");
  EXPECT_EQ(Join({"one"}, ","), "one");
  EXPECT_EQ(Join({"a", "b"}, EndOfLine()), "a\nb");
}

// Val is expected to skip leading blanks and read the longest prefix that forms a decimal number
// with optional sign, fraction and exponent, and to return 0 when no digit starts it; 1.2.3 stops
// at its second dot and reads 1.2.
TEST(TextTest, ValReadsTheLeadingNumber) {
  struct Case {
    std::string text;
    double expected;
  };
  const std::vector<Case> cases = {
      {"14", 14.0},
      {"19", 19.0},
      {"", 0.0},
      {"abc", 0.0},
      {"x14", 0.0},
      {"  7", 7.0},
      {"\t7", 7.0},
      {"-3", -3.0},
      {"+3", 3.0},
      {"2.5", 2.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"1E-2", 0.01},
      {"2e", 2.0},        // exponent without digits is not part of the number
      {"2e+", 2.0},
      {"12abc", 12.0},
      {"1.2.3", 1.2},
      {"-", 0.0},
      {".", 0.0},
      {"0x10", 0.0},      // no hexadecimal: reads the 0
      {"inf", 0.0},
      {"nan", 0.0},
      {"1 2", 1.0},
      {"007", 7.0},
  };
  for (const auto& c : cases) {
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so decimal fractions
    // such as 0.01 need not match bit for bit.
    EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << "'" << c.text << "'";
  }
}

TEST(TextTest, ValAtTheLimitsOfADouble) {
  EXPECT_EQ(Val("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Val("-1e999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Val("1e-999"), 0.0);
  // Four hundred nines times ten to the minus 400 is one minus ten to the minus 400, which rounds
  // to exactly 1.0, so a mantissa far longer than a double holds must still round correctly.
  EXPECT_DOUBLE_EQ(Val(std::string(400, '9') + "e-400"), 1.0);
}

TEST(TextTest, StrWritesDecimalWithoutLeadingZeros) {
  EXPECT_EQ(Str(14), "14");
  EXPECT_EQ(Str(0), "0");
  EXPECT_EQ(Str(-1), "-1");
  // The lowest 64-bit value is checked because its magnitude does not fit in a positive int64.
  EXPECT_EQ(Str(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(TextTest, EndOfLineIsTheLinuxLineEnd) { EXPECT_EQ(EndOfLine(), "\n"); }

}  // namespace
}  // namespace nolv::framework
