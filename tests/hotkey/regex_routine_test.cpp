/*
 * Tests RegEx_MBS::RegExMBS_Match, which answers whether a pattern matches anywhere in a text and
 * keeps the engine it last built in the static RegEx_MBS::r. An empty text or pattern returns
 * false at once, without building or replacing an engine. Otherwise each call builds a new engine
 * with the caseless option set. A pattern that fails to compile is reported in a message box
 * starting "RegEx Error: \n" and counts as no match.
 */
#include <gtest/gtest.h>

#include <string>

#include "hotkey/regex_mbs.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_dialogs.h"

namespace nolv::testing {
namespace {

// Message boxes raised by failed compiles are recorded by the current backend's headless dialogs.
headless::HeadlessDialogs& Dialogs() { return headless::Current().DialogsControl(); }

TEST(RegExMBSMatch, EmptyTextOrPatternAnswersFalseWithoutAnEngine) {
  EXPECT_FALSE(RegEx_MBS::RegExMBS_Match("", "a", false));
  EXPECT_FALSE(RegEx_MBS::RegExMBS_Match("a", "", false));
  EXPECT_FALSE(RegEx_MBS::RegExMBS_Match("", "", false));
  EXPECT_EQ(RegEx_MBS::r, nullptr);

  ASSERT_TRUE(RegEx_MBS::RegExMBS_Match("a", "a", false));
  // Kept so the next check can show that an empty text skips compiling even a broken pattern: the
  // engine is unchanged and nothing is reported.
  const auto engine = RegEx_MBS::r;
  EXPECT_FALSE(RegEx_MBS::RegExMBS_Match("", "(", false));
  EXPECT_EQ(RegEx_MBS::r, engine) << "the previous engine stays";
  EXPECT_TRUE(Dialogs().Shown().empty());
}

TEST(RegExMBSMatch, PatternThatDoesNotCompileIsReportedAndCountsAsNoMatch) {
  for (const char* pattern : {"[", "(a", "\\p{NoSuchProperty}", "a{2,1}"}) {
    SCOPED_TRACE(pattern);
    const auto before = Dialogs().MessageBoxTexts().size();
    EXPECT_FALSE(RegEx_MBS::RegExMBS_Match("[(a", pattern, false));
    const auto texts = Dialogs().MessageBoxTexts();
    // Each bad pattern adds exactly one message box, made of the fixed prefix followed by the
    // engine's own message.
    ASSERT_EQ(texts.size(), before + 1);
    const std::string prefix = "RegEx Error: \n";
    ASSERT_GT(texts.back().size(), prefix.size()) << "the engine's message follows";
    EXPECT_EQ(texts.back().substr(0, prefix.size()), prefix);
    EXPECT_NE(RegEx_MBS::r, nullptr) << "the engine of the failed test is kept";
  }
}

TEST(RegExMBSMatch, AnswersWhetherThePatternMatchesAnywhere) {
  struct Case {
    std::string text, pattern;
    bool caseless, matches;
  };
  const Case cases[] = {
      {"abc", "b", false, true},
      {"abc", "B", false, false},
      {"abc", "B", true, true},
      {"a\xC3\xA9z", "\\x{E9}", false, true},
      {"\xF0\x9F\x8F\xBD", "[\\x{1F3FB}-\\x{1F3FF}]", false, true},
      {"q\xCC\x81", "\\p{M}", false, true},
      {"q", "\\p{M}", false, false},
      // Multi-line, with CR, LF and CRLF all ending a line.
      {"a\nb", "^b$", false, true},
      {"a\rb", "^b", false, true},
      {"a\r\nb", "a$", false, true},
      // Greedy by default.
      {"aaa", "^a+$", false, true},
      // A subject that is not UTF-8 matches nothing rather than failing.
      {"\xFF" "abc", "abc", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegEx_MBS::RegExMBS_Match(c.text, c.pattern, c.caseless), c.matches)
        << c.pattern << " in " << c.text;
    // A caller's promise of valid text changes nothing but the work done.
    if (c.text[0] != '\xFF') {
      // Subject::ValidUTF8 is passed only for rows whose text really is valid, so every row except
      // the non-UTF-8 one.
      EXPECT_EQ(RegEx_MBS::RegExMBS_Match(c.text, c.pattern, c.caseless,
                                          RegEx_MBS::Subject::ValidUTF8),
                c.matches)
          << c.pattern << " in " << c.text;
    }
  }
  EXPECT_TRUE(Dialogs().Shown().empty());
}

TEST(RegExMBSMatch, EveryTestMakesANewEngine) {
  ASSERT_TRUE(RegEx_MBS::RegExMBS_Match("a", "a", false));
  const auto first = RegEx_MBS::r;
  ASSERT_FALSE(RegEx_MBS::RegExMBS_Match("a", "b", true));
  // Every call replaces the engine, so r now holds the second call's engine with the caseless
  // option set.
  EXPECT_NE(RegEx_MBS::r, first);
  EXPECT_TRUE(RegEx_MBS::r->CompileOptionCaseLess);
}

}  // namespace
}  // namespace nolv::testing
