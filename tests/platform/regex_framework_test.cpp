/*
 * Tests RegEx: SearchPattern, Options and SearchStartPosition are set, then Search returns a
 * RegExMatch, or null when nothing matches. By default matching is case-insensitive and
 * multi-line. Start positions and match starts are byte offsets into UTF-8. \w and \s match ASCII
 * only, while \p classes follow Unicode. Patterns that cannot be compiled, and runaway searches,
 * raise RegExException with a message. Searches over targets of several MiB must finish without
 * hitting the match limit when their work is linear.
 */
#include "platform/framework/regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/exceptions.h"
#include "support/long_words.h"

namespace nolv::framework {
namespace {

using nolv::testing::LongWords;

// start is a byte offset, and match is the expected text of group 0 when found is true.
struct SearchCase {
  const char* what;
  std::string pattern;
  std::string target;
  bool caseSensitive;
  bool oneLine;
  std::int64_t start;
  bool found;
  std::string match;
};

TEST(RegExTest, SearchTable) {
  // A start past the end, or inside a multi-byte character, gives no match, and a negative start
  // is treated as 0. ^ also matches after a CRLF line break. An invalid UTF-8 target gives no
  // match rather than an exception.
  const std::vector<SearchCase> cases = {
      {"plain", "b+", "abbbc", false, false, 0, true, "bbb"},
      {"no match", "x", "abc", false, false, 0, false, ""},
      {"case-insensitive by default", "ABC", "xabcx", false, false, 0, true, "abc"},
      {"case-sensitive", "ABC", "xabcx", true, false, 0, false, ""},
      {"non-ASCII case folding", "\xC3\x89", "\xC3\xA9", false, false, 0, true, "\xC3\xA9"},
      {"^ at a line start by default", "^two$", "one\ntwo\nthree", false, false, 0, true, "two"},
      {"^ at a CRLF line start", "^two$", "one\r\ntwo\r\nthree", false, false, 0, true, "two"},
      {"^ only at text start as one line", "^two$", "one\ntwo", false, true, 0, false, ""},
      {"$ at the very end as one line", "two$", "one\ntwo", false, true, 0, true, "two"},
      {"start offset skips bytes", "a", "aXa", true, false, 1, true, "a"},
      {"start at the end", "$", "abc", true, true, 3, true, ""},
      {"start past the end", "a", "abc", true, false, 4, false, ""},
      {"start inside a character", ".", "\xC3\xA9x", true, false, 1, false, ""},
      {"negative start counts as 0", "a", "abc", true, false, -5, true, "a"},
      {"a code point above U+FFFF is one character", "^.$", "\xF0\x9D\x85\x9E", true, true, 0, true,
       "\xF0\x9D\x85\x9E"},
      {"escapes above U+FFFF in a class", "[\\x{1D15E}-\\x{1D164}]", "a\xF0\x9D\x85\x9E", true, false, 0,
       true, "\xF0\x9D\x85\x9E"},
      {"\\w is ASCII: no e-acute", "\\w+", "\xC3\xA9t\xC3\xA9", true, false, 0, true, "t"},
      {"\\w is ASCII: no combining mark", "^\\w+$", "e\xCC\x81", true, true, 0, false, ""},
      {"\\w is ASCII: no Hangul jamo", "\\w", "\xE1\x84\x80\xE1\x85\xA1", true, false, 0, false, ""},
      {"\\s is ASCII: no NBSP", "\\s", "a\xC2\xA0" "b", true, false, 0, false, ""},
      {"\\p{M} still knows marks", "\\p{M}", "e\xCC\x81", true, false, 0, true, "\xCC\x81"},
      {"invalid UTF-8 target: no match", "a", "\xFF" "a", true, false, 0, false, ""},
      {"empty pattern matches empty", "", "abc", true, false, 0, true, ""},
      {"embedded NUL", "b", std::string("a\0b", 3), true, false, 0, true, "b"},
  };
  for (const auto& c : cases) {
    // A fresh RegEx for every case keeps options and patterns from carrying over between cases.
    RegEx regex;
    regex.SearchPattern = c.pattern;
    regex.Options.CaseSensitive = c.caseSensitive;
    regex.Options.TreatTargetAsOneLine = c.oneLine;
    regex.SearchStartPosition = c.start;
    const auto match = regex.Search(c.target);
    ASSERT_EQ(match != nullptr, c.found) << c.what;
    if (match) {
      EXPECT_EQ(match->SubExpressionString(0), c.match) << c.what;
    }
  }
}

TEST(RegExTest, AnchorsAsOneLineStandForTheWholeText) {
  struct AnchorCase {
    const char* what;
    std::string pattern;
    std::string target;
    bool oneLine;
    bool found;
    std::int64_t startB;  // of the match, when found
  };
  // With one-line on, $ matches only at the very end, not before a final LF, CR or CRLF. With it
  // off, $ matches at each line break and before a final LF. "c\n$" on "abc\n" starts at byte 2,
  // the 'c'. An empty "$" matches at byte 4, the length of the text.
  const std::vector<AnchorCase> cases = {
      {"whole text", "^abc$", "abc", true, true, 0},
      {"not before a final LF", "^abc$", "abc\n", true, false, 0},
      {"not before a final CRLF", "^abc$", "abc\r\n", true, false, 0},
      {"not before a final CR", "abc$", "abc\r", true, false, 0},
      {"not before two final LFs", "c$", "abc\n\n", true, false, 0},
      {"the final LF itself ends the text", "c\n$", "abc\n", true, true, 2},
      {"an empty $ only at the very end", "$", "abc\n", true, true, 4},
      {"^ only at the start", "^b", "a\nb", true, false, 0},
      {"by default $ before a final LF", "^abc$", "abc\n", false, true, 0},
      {"by default $ at a line break", "^a$", "a\nb", false, true, 0},
      {"by default ^ after a line break", "^b", "a\nb", false, true, 2},
  };
  for (const auto& c : cases) {
    RegEx regex;
    regex.SearchPattern = c.pattern;
    regex.Options.TreatTargetAsOneLine = c.oneLine;
    const auto match = regex.Search(c.target);
    ASSERT_EQ(match != nullptr, c.found) << c.what;
    if (match) {
      EXPECT_EQ(match->SubExpressionStartB(0), c.startB) << c.what;
    }
  }
}

TEST(RegExTest, DefaultsAreThoseOfAPerlStyleFramework) {
  // The defaults are case-insensitive, multi-line and start at offset 0.
  const RegEx regex;
  EXPECT_FALSE(regex.Options.CaseSensitive);
  EXPECT_FALSE(regex.Options.TreatTargetAsOneLine);
  EXPECT_EQ(regex.SearchStartPosition, 0);
}

TEST(RegExTest, GroupsAndTheirBounds) {
  RegEx regex;
  regex.SearchPattern = "(a)(x)?(b)";
  const auto match = regex.Search("--ab--");
  ASSERT_NE(match, nullptr);
  // The count includes group 0, so three groups give 4. The optional group that took no part gives
  // "" and a start of -1. Group 3, the 'b' in "--ab--", starts at byte 3. Any index outside 0 to
  // Count()-1 throws.
  EXPECT_EQ(match->SubExpressionCount(), 4);
  EXPECT_EQ(match->SubExpressionString(0), "ab");
  EXPECT_EQ(match->SubExpressionString(1), "a");
  EXPECT_EQ(match->SubExpressionString(2), "");  // took no part
  EXPECT_EQ(match->SubExpressionStartB(2), -1);
  EXPECT_EQ(match->SubExpressionStartB(3), 3);
  EXPECT_THROW(match->SubExpressionString(4), OutOfBoundsException);
  EXPECT_THROW(match->SubExpressionString(-1), OutOfBoundsException);
}

TEST(RegExTest, MatchOutlivesItsTarget) {
  RegEx regex;
  regex.SearchPattern = "b+";
  std::unique_ptr<RegExMatch> match;
  {
    const std::string target = "abbbc";
    match = regex.Search(target);
  }
  // The match must still give its text after the target string it was searched in is destroyed.
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->SubExpressionString(0), "bbb");
}

TEST(RegExTest, PatternThatCannotBeUsedRaises) {
  // Assigning SearchPattern does not throw. Each unusable pattern, including one that is not valid
  // UTF-8, raises RegExException with a non-empty message when searched.
  for (const char* pattern : {"(", "[a-", "a{2,1}", "\\x{110000}", "(?<", "\xFF"}) {
    RegEx regex;
    regex.SearchPattern = pattern;
    try {
      regex.Search("abc");
      ADD_FAILURE() << "no exception for " << pattern;
    } catch (const RegExException& e) {
      EXPECT_FALSE(e.Message.empty()) << pattern;
    }
  }
}

TEST(RegExTest, ChangingOptionsBetweenSearchesTakesEffect) {
  // Compiled patterns are shared between searches; a change of options must not reuse the old one.
  RegEx regex;
  regex.SearchPattern = "ABC";
  EXPECT_NE(regex.Search("abc"), nullptr);
  regex.Options.CaseSensitive = true;
  EXPECT_EQ(regex.Search("abc"), nullptr);
  regex.Options.CaseSensitive = false;
  // Switching back to case-insensitive must work too, so the change takes effect in both
  // directions.
  EXPECT_NE(regex.Search("abc"), nullptr);
}

TEST(RegExTest, LongTargetIsSearchedWithoutTrouble) {
  // The shortcut pattern of the normaliser runs over whole clipboard texts.
  const std::string target(4 << 20, 'a');
  RegEx regex;
  regex.SearchPattern = R"(^[\w\s]+$)";
  regex.Options.TreatTargetAsOneLine = true;
  EXPECT_NE(regex.Search(target), nullptr);
  EXPECT_EQ(regex.Search(target + "."), nullptr);
  EXPECT_NE(regex.SearchValidUTF8(target), nullptr);
}

TEST(RegExTest, LinearPatternOnAVeryLongTargetIsNotCutShort) {
  // Each of these spends a little work per byte of the target (giving back what a greedy class took,
  // or taking one byte at a time), so the whole search costs more than ten million steps here.
  const std::string words = LongWords();
  // "The end." ends in '.', which [\w\s] lacks. The greedy pattern must therefore give back every
  // byte and fail, while the lazy one extends to that final '.'.
  const std::string ended = words + "The end.";
  struct LongCase {
    const char* what;
    std::string pattern;
    const std::string* target;
    bool found;
  };
  const std::vector<LongCase> cases = {
      {"class gives back every byte", R"(^[\w\s]+$)", &ended, false},
      {"the same class matching whole", R"(^[\w\s]+$)", &words, true},
      {"lazy class takes every byte", R"(^[\w\s]*?\.$)", &ended, true},
  };
  for (const auto& c : cases) {
    RegEx regex;
    regex.SearchPattern = c.pattern;
    regex.Options.TreatTargetAsOneLine = true;
    try {
      const auto match = regex.Search(*c.target);
      ASSERT_EQ(match != nullptr, c.found) << c.what;
      if (match) {
        // A match of these patterns must cover the whole target.
        EXPECT_EQ(match->SubExpressionString(0).size(), c.target->size()) << c.what;
      }
    } catch (const RegExException& e) {
      // A match limit or any other exception counts as a failure here, because the work grows only
      // linearly.
      ADD_FAILURE() << c.what << ": " << e.Message;
    }
  }
}

TEST(RegExTest, RunawayPatternStillRaises) {
  // Work that grows faster than the target reaches the match limit, short target or long.
  struct RunawayCase {
    const char* what;
    std::string pattern;
    std::string target;
  };
  // (a+)+$ fails on the trailing '!' after an exponential number of ways to split the a's, even
  // with only 40 of them. a*a*a*b has no 'b' in 1 MiB of a's, so the work grows far faster than
  // the target.
  const std::vector<RunawayCase> cases = {
      {"nested quantifiers, short target", "(a+)+$", std::string(40, 'a') + "!"},
      {"nested quantifiers, long target", "(a+)+$", std::string(1 << 20, 'a') + "!"},
      {"three quantifiers share the target", "a*a*a*b", std::string(1 << 20, 'a')},
  };
  for (const auto& c : cases) {
    RegEx regex;
    regex.SearchPattern = c.pattern;
    regex.Options.TreatTargetAsOneLine = true;
    try {
      regex.Search(c.target);
      ADD_FAILURE() << "no exception: " << c.what;
    } catch (const RegExException& e) {
      // The message must name the match limit, so that a runaway search is told apart from other
      // errors.
      EXPECT_NE(e.Message.find("match limit"), std::string::npos) << c.what << ": " << e.Message;
    }
  }
}

}  // namespace
}  // namespace nolv::framework
