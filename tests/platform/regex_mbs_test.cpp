#include "platform/plugins/regex_mbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nolv::plugins {
namespace {

// The seven warning patterns of the clipboard action, as the program passes them.
const std::string kCombining = R"(\p{M})";
const std::string kEmojiModifier = R"([\x{1F3FB}-\x{1F3FF}])";
const std::string kRegionalIndicator = R"([\x{1F1E6}-\x{1F1FF}])";
const std::string kPrivateUse = R"(\p{Co})";
const std::string kRadical = R"([\x{2E80}-\x{2FDF}])";
const std::string kCompatibilityIdeograph =
    R"([\x{F900}-\x{FA0D}\x{FA10}\x{FA12}\x{FA15}-\x{FA1E}\x{FA20}\x{FA22}\x{FA25}\x{FA26}\x{FA2A}-\x{FAFF}\x{2F800}-\x{2FFFF}])";
const std::string kVertical =
    "[\xEF\xB8\x90\xEF\xB8\x91\xEF\xB8\x92\xEF\xB8\x93\xEF\xB8\x94\xEF\xB8\x95\xEF\xB8\x96\xEF\xB8\x97"
    "\xEF\xB8\x98\xEF\xB8\x99\xEF\xB8\xB0\xEF\xB8\xB1\xEF\xB8\xB2\xEF\xB8\xB3\xEF\xB8\xB4\xEF\xB8\xB5"
    "\xEF\xB8\xB6\xEF\xB8\xB7\xEF\xB8\xB8\xEF\xB8\xB9\xEF\xB8\xBA\xEF\xB8\xBB\xEF\xB8\xBC\xEF\xB8\xBD"
    "\xEF\xB8\xBE\xEF\xB8\xBF\xEF\xB9\x80\xEF\xB9\x81\xEF\xB9\x82\xEF\xB9\x83\xEF\xB9\x84\xEF\xB9\x87"
    "\xEF\xB9\x88]";

// Set up as the program does for each test: caseless off, multiline, greedy, any CRLF.
std::unique_ptr<RegExMBS> MakeEngine() {
  auto engine = std::make_unique<RegExMBS>(0);
  engine->CompileOptionCaseLess = false;
  engine->CompileOptionMultiline = true;
  engine->CompileOptionUngreedy = false;
  engine->CompileOptionNewLineAnyCRLF = true;
  return engine;
}

bool Matches(const std::string& pattern, const std::string& text) {
  auto engine = MakeEngine();
  EXPECT_TRUE(engine->Compile(pattern)) << engine->ErrorMessage();
  return engine->Execute(text, 0) > 0;
}

TEST(RegExMBSTest, PatternSizesAreThoseTheProgramPasses) {
  EXPECT_EQ(kCompatibilityIdeograph.size(), 120u);
  EXPECT_EQ(kVertical.size(), 101u);
}

TEST(RegExMBSTest, WarningPatternsMatchExactlyTheirKinds) {
  struct Case {
    const std::string* pattern;
    std::string text;
    bool found;
  };
  const std::vector<Case> cases = {
      {&kCombining, "q\xCC\x81", true},                  // U+0301
      {&kCombining, "\xE0\xA4\xBE", true},               // U+093E, a spacing mark (Mc)
      {&kCombining, "\xE2\x83\x9D", true},               // U+20DD, an enclosing mark (Me)
      {&kCombining, "\xC3\xA9", false},                  // precomposed
      {&kCombining, "plain", false},
      {&kEmojiModifier, "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD", true},  // U+1F44B U+1F3FD
      {&kEmojiModifier, "\xF0\x9F\x8F\xBA", false},                  // U+1F3FA, just below
      {&kEmojiModifier, "\xF0\x9F\x90\x80", false},                  // U+1F400, just above
      {&kRegionalIndicator, "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", true},  // U+1F1EF U+1F1F5
      {&kRegionalIndicator, "\xF0\x9F\x87\xA5", false},                 // U+1F1E5
      {&kPrivateUse, "\xEE\x80\x80", true},              // U+E000
      {&kPrivateUse, "\xF3\xB0\x80\x80", true},          // U+F0000, plane 15
      {&kPrivateUse, "\xEF\xA3\xBF", true},              // U+F8FF
      {&kPrivateUse, "\xEF\xA4\x80", false},             // U+F900
      {&kRadical, "\xE2\xBC\x80", true},                 // U+2F00 KANGXI RADICAL ONE
      {&kRadical, "\xE2\xBA\x80", true},                 // U+2E80
      {&kRadical, "\xE2\xBF\xA0", false},                // U+2FE0
      {&kCompatibilityIdeograph, "\xEF\xA4\x80", true},   // U+F900
      {&kCompatibilityIdeograph, "\xEF\xA8\x8E", false},  // U+FA0E, a unified ideograph
      {&kCompatibilityIdeograph, "\xEF\xA8\xA9", false},  // U+FA29
      {&kCompatibilityIdeograph, "\xEF\xA8\xAA", true},   // U+FA2A
      {&kCompatibilityIdeograph, "\xF0\xAF\xA0\x80", true},  // U+2F800
      {&kVertical, "\xEF\xB8\x90", true},                // U+FE10
      {&kVertical, "\xEF\xB9\x88", true},                // U+FE48
      {&kVertical, "\xEF\xB9\x85", false},               // U+FE45 SESAME DOT
      {&kVertical, "\xEF\xB9\x89", false},               // U+FE49 DASHED OVERLINE
      {&kVertical, "\xEF\xB8\x9A", false},               // U+FE1A
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Matches(*c.pattern, "x " + c.text + " y"), c.found) << *c.pattern << " on " << c.text;
  }
}

TEST(RegExMBSTest, CompileFailureGivesAMessageAndNoMatch) {
  auto engine = MakeEngine();
  EXPECT_FALSE(engine->Compile("[\\x{1F3FF}-\\x{1F3FB}]"));  // range out of order
  EXPECT_FALSE(engine->ErrorMessage().empty());
  EXPECT_LE(engine->Execute("\xF0\x9F\x8F\xBB", 0), 0);
  EXPECT_TRUE(engine->Compile("a"));
  EXPECT_EQ(engine->ErrorMessage(), "");
  EXPECT_GT(engine->Execute("a", 0), 0);
}

TEST(RegExMBSTest, ExecuteWithoutACompiledPatternFindsNothing) {
  RegExMBS engine(0);
  EXPECT_LE(engine.Execute("abc", 0), 0);
}

TEST(RegExMBSTest, ExecuteAnswersPositiveExactlyOnAMatch) {
  struct Case {
    std::string pattern, text;
    std::int64_t start;
    bool found;
  };
  const std::vector<Case> cases = {
      {"(a)(b)(c)", "abc", 0, true},   // groups beyond VecSize 0 still give a match
      {"b", "abc", 0, true},
      {"a", "abc", 1, false},
      {"c", "abc", 3, false},
      {"c", "abc", 4, false},          // start past the end
      {"c", "abc", -1, false},
      {"b", "\xC3\xA9" "b", 1, false},  // start inside a character
      {"a", "\xFF" "a", 0, false},       // invalid UTF-8: no match, no crash
      {"a", "a\xED\xA0\x80", 0, false},  // a surrogate
      {"x?", "", 0, true},
  };
  for (const auto& c : cases) {
    auto engine = MakeEngine();
    ASSERT_TRUE(engine->Compile(c.pattern));
    EXPECT_EQ(engine->Execute(c.text, c.start) > 0, c.found) << c.pattern << " start " << c.start;
  }
}

TEST(RegExMBSTest, CompileOptions) {
  struct Case {
    bool caseless, multiline, ungreedy, anyCrlf;
    std::string pattern, text;
    bool found;
  };
  const std::vector<Case> cases = {
      {false, false, false, false, "ABC", "abc", false},
      {true, false, false, false, "ABC", "abc", true},
      {true, false, false, false, "\xC3\x89", "\xC3\xA9", true},  // É matches é caselessly
      {false, false, false, false, "^b$", "a\nb\nc", false},
      {false, true, false, false, "^b$", "a\nb\nc", true},
      {false, true, false, false, "^b$", "a\rb\rc", false},       // CR is no line break by default
      {false, true, false, true, "^b$", "a\rb\rc", true},
      {false, true, false, true, "^b$", "a\r\nb\r\nc", true},
      {false, false, false, false, "^a.+c$", "abbc", true},
      {false, false, true, false, "a.+c$", "abbc", true},         // lazy, still reaches the end
  };
  for (const auto& c : cases) {
    RegExMBS engine(0);
    engine.CompileOptionCaseLess = c.caseless;
    engine.CompileOptionMultiline = c.multiline;
    engine.CompileOptionUngreedy = c.ungreedy;
    engine.CompileOptionNewLineAnyCRLF = c.anyCrlf;
    ASSERT_TRUE(engine.Compile(c.pattern)) << engine.ErrorMessage();
    EXPECT_EQ(engine.Execute(c.text, 0) > 0, c.found) << c.pattern;
  }
}

TEST(RegExMBSTest, LargeSubjectsAreScannedLinearly) {
  // Ten megabytes without a mark, then one at the very end: found, and quickly enough for a press.
  std::string text(10 << 20, 'a');
  EXPECT_FALSE(Matches(kCombining, text));
  text += "\xCC\x81";
  EXPECT_TRUE(Matches(kCombining, text));
}

}  // namespace
}  // namespace nolv::plugins
