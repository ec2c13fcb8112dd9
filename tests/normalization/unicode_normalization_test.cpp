/*
 * Checks the text helpers declared in unicode_normalization.h against fixed inputs. NFC_Safety
 * composes like NFC but leaves a set of protected characters, and the marks right after them, as
 * they are. Form applies a normalization chosen by name, GetUUID makes identifiers, and MachStr
 * and Mach_TreatAsOneLIne run regular expressions. Inputs are spelled by code point with U and
 * compared through CodePoints, so a failure prints U+ values instead of raw bytes. The headless
 * backend records message boxes, which shows which helper tells the user about a bad pattern, and
 * soft function lookups can be removed to drive GetUUID into its failure path.
 */
#include "normalization/unicode_normalization.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "normalization/utf8_builder.h"
#include "platform/cocoa/objc.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/soft_declare.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_dialogs.h"

namespace nolv::UnicodeNormalization {
namespace {

using testing::CodePoints;
using testing::U;

// The message boxes shown so far in this test (each test starts with a fresh headless backend).
std::vector<std::string> MessageBoxes() {
  return headless::Current().DialogsControl().MessageBoxTexts();
}

// One table row: what labels a failing row, input is the UTF-8 text given to NFC_Safety, and
// expected is its exact result.
struct Case {
  const char* what;
  std::string input;
  std::string expected;
};

// Compares code-point listings rather than strings, so a mismatch shows which code points differ;
// EXPECT_EQ does not stop the loop, so every row is checked even after one fails.
void ExpectSafeNFC(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(CodePoints(NFC_Safety(c.input)), CodePoints(c.expected)) << c.what;
  }
}

// Ordinary composable text must come out as plain NFC, while each protected character must come
// out as it went in, even where plain NFC would replace it. U+00C5 and U+03A9 are ordinary
// characters even though protected signs look like them. U+0300, U+2002 and U+8C48, which plain
// NFC puts in place of U+0340, U+2000 and U+F900, are not protected themselves. The rows with
// ASCII prefixes place a protected character right after, at the end of, and before runs of plain
// bytes of different lengths.
TEST(NFCSafetyTest, ComposesOrdinaryTextAndKeepsProtectedCharacters) {
  // Worked rows: in canonical reordering, U+0301 (class 230) and U+0323 (class 220) swap, a +
  // U+0323 composes to U+1EA1, and U+0301 stays after it. In protected mark blocks reordering,
  // U+0340 splits the text: a + U+0301 composes to U+00E1 before it, and U+0323 after it is not
  // moved in front. After U+212B the marks still reorder among themselves but never compose with
  // it. In U+212B e U+0301, the base letter after the protected sign composes again to U+00E9.
  ExpectSafeNFC({
      {"empty", "", ""},
      {"e + acute composes", U({0x65, 0x301}), U({0xE9})},
      {"K + acute composes", U({0x4B, 0x301}), U({0x1E30})},
      {"Hangul jamo compose", U({0x1100, 0x1161}), U({0xAC00})},
      {"canonical reordering", U({0x61, 0x301, 0x323}), U({0x1EA1, 0x301})},
      {"ANGSTROM SIGN alone", U({0x212B}), U({0x212B})},
      {"OHM SIGN alone", U({0x2126}), U({0x2126})},
      {"KELVIN SIGN alone", U({0x212A}), U({0x212A})},
      {"GREEK QUESTION MARK", U({0x37E}), U({0x37E})},
      {"EN QUAD", U({0x2000}), U({0x2000})},
      {"ANGLE BRACKET", U({0x2329}), U({0x2329})},
      {"DEVANAGARI QA", U({0x958}), U({0x958})},
      {"TIBETAN II", U({0xF73}), U({0xF73})},
      {"FORKING", U({0x2ADC}), U({0x2ADC})},
      {"HEBREW YOD WITH HIRIQ", U({0xFB1D}), U({0xFB1D})},
      {"MUSICAL HALF NOTE", U({0x1D15E}), U({0x1D15E})},
      {"CJK compatibility F900", U({0xF900}), U({0xF900})},
      {"CJK compatibility 2F800", U({0x2F800}), U({0x2F800})},
      {"unassigned block member 2FA1E", U({0x2FA1E}), U({0x2FA1E})},
      {"protected mark not composed with base", U({0x65, 0x341}), U({0x65, 0x341})},
      {"non-starter decomposition kept", U({0x41, 0x344}), U({0x41, 0x344})},
      {"mark after ANGSTROM not composed", U({0x212B, 0x301}), U({0x212B, 0x301})},
      {"mark after KELVIN not composed", U({0x212A, 0x301}), U({0x212A, 0x301})},
      {"dot after F900 not composed", U({0xF900, 0x307}), U({0xF900, 0x307})},
      {"marks after protected reorder among themselves", U({0x212B, 0x301, 0x323}),
       U({0x212B, 0x323, 0x301})},
      {"protected mark blocks reordering", U({0x61, 0x301, 0x340, 0x323}),
       U({0xE1, 0x340, 0x323})},
      {"stretch after protected still composes", U({0x212B, 0x65, 0x301}), U({0x212B, 0xE9})},
      {"case variants are normalised", U({0xC5, 0x41, 0x30A, 0x3A9}), U({0xC5, 0xC5, 0x3A9})},
      {"targets of members are not members", U({0x300, 0x2002, 0x8C48}), U({0x300, 0x2002, 0x8C48})},
      {"FA0E (block member, unchanged by NFC too)", U({0xFA0E}), U({0xFA0E})},
      {"adjacent protected characters", U({0x212B, 0x2126, 0x301, 0x212A}),
       U({0x212B, 0x2126, 0x301, 0x212A})},
      {"protected right after eight ASCII bytes", "abcdefg." + U({0x212B, 0x301}),
       "abcdefg." + U({0x212B, 0x301})},
      {"protected at the very end", "abcdefghi." + U({0x2F800}), "abcdefghi." + U({0x2F800})},
      {"protected first, then long ASCII", U({0x1D15E}) + "abcdefghijklmnop.",
       U({0x1D15E}) + "abcdefghijklmnop."},
      {"two-byte Latin then protected", U({0xE9, 0x65, 0x301, 0x340, 0x65, 0x301}),
       U({0xE9, 0xE9, 0x340, 0xE9})},
      {"Greek around a protected mark", U({0x3B1, 0x301, 0x344, 0x3B9, 0x308}),
       U({0x3AC, 0x344, 0x3CA})},
  });
}

// Traced: U+212B stays; e U+0301 becomes U+00E9; U+2126 and U+212B stay; A U+030A becomes U+00C5;
// U+F900 and U+212B stay; the U+0301 after that U+212B is kept; o U+0308 becomes U+00F6; the last
// U+2126 stays. So every protected character keeps its place among composed neighbours.
TEST(NFCSafetyTest, RepeatedProtectedCharactersStayInPlace) {
  const std::string input = U({0x212B, 0x65, 0x301, 0x2126, 0x212B, 0x41, 0x30A, 0xF900, 0x212B,
                               0x301, 0x6F, 0x308, 0x2126});
  const std::string expected =
      U({0x212B, 0xE9, 0x2126, 0x212B, 0xC5, 0xF900, 0x212B, 0x301, 0xF6, 0x2126});
  EXPECT_EQ(CodePoints(NFC_Safety(input)), CodePoints(expected));
}

TEST(NFCSafetyTest, AsciiWordsAndWhiteSpaceComeBackAsTheyAre) {
  // Compared as strings, byte for byte, since ASCII has nothing to compose; the set includes line
  // feeds, a CRLF pair, a tab and one-character texts.
  for (const std::string text : {"abc", "Hello world_42", "line one\nline two\r\n\tthird", " ", "\n"}) {
    EXPECT_EQ(NFC_Safety(text), text);
  }
  // ASCII punctuation takes the normal road and is just as unchanged.
  EXPECT_EQ(NFC_Safety("a.b, c!"), "a.b, c!");
}

TEST(NFCSafetyTest, TextThatIsNotUtf8ComesBackByteForByte) {
  // Each input holds at least one byte sequence that is not valid UTF-8; in the last two, valid
  // UTF-8 comes before the bad bytes, so a bad sequence anywhere leaves the whole text as given.
  for (const std::string& text : {std::string("\xFF"), std::string("e\xCC"), std::string("\xC0\xAF"),
                                 std::string("\xED\xA0\x80"), std::string("e\xCC\x81\xFF"),
                                 std::string("\xE2\x84\xAB\xF4\x90\x80\x80")}) {
    EXPECT_EQ(NFC_Safety(text), text) << CodePoints(text);
  }
}

TEST(NFCSafetyTest, EmbeddedNulIsKept) {
  // Built with explicit lengths so the NUL is part of the string: the three bytes before it
  // compose to the two-byte form, and the NUL and x follow unchanged.
  const std::string text = std::string("e\xCC\x81", 3) + std::string(1, '\0') + "x";
  EXPECT_EQ(NFC_Safety(text), std::string("\xC3\xA9", 2) + std::string(1, '\0') + "x");
}

// Form picks the normalization by name: NFD, NFC, NFKC and NFKD, with the name matched regardless
// of case, so nfc works. An unknown or empty name yields an empty string when the text would need
// changing. Text that needs no normalization comes back as given under any name, and empty input
// stays empty.
TEST(FormTest, EachFormName) {
  struct FormCase {
    const char* name;
    std::string input;
    std::string expected;
  };
  // Examples: NFD splits U+2260 into = and U+0338, and NFC joins them back; NFKC turns U+2026 into
  // three full stops, which NFC leaves alone; NFKD splits U+FB01 into f and i.
  const std::vector<FormCase> cases = {
      {"NFD", U({0x2260}), U({0x3D, 0x338})},
      {"NFC", U({0x3D, 0x338}), U({0x2260})},
      {"NFKC", U({0x2026}), "..."},
      {"NFC", U({0x2026}), U({0x2026})},
      {"NFKD", U({0xFB01}), "fi"},
      {"NFD", U({0xE9}), U({0x65, 0x301})},
      {"NFC", U({0x212B}), U({0xC5})},  // plain NFC does replace singletons
      {"nfc", U({0x65, 0x301}), U({0xE9})},
      {"NFX", U({0x2026}), ""},
      {"", U({0x2026}), ""},
      {"NFX", "letters only", "letters only"},  // needs no normalisation whatever the name
      {"NFD", "", ""},
      {"NFX", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePoints(Form(c.name, c.input)), CodePoints(c.expected)) << c.name << " " << CodePoints(c.input);
  }
}

// NFC has no protected set: U+212B becomes U+00C5, which then composes with U+0301 to U+01FA,
// unlike NFC_Safety.
TEST(FormTest, NFCIsPlainNFC) {
  EXPECT_EQ(NFC(""), "");
  EXPECT_EQ(CodePoints(NFC(U({0x212B, 0x301}))), CodePoints(U({0x1FA})));
  EXPECT_EQ(NFC("plain"), "plain");
}

TEST(FormTest, InvalidUtf8IsNotTouched) {
  // Valid text followed by an invalid byte: every form name must return it byte for byte, as
  // NFC_Safety does.
  const std::string text("e\xCC\x81\xFF", 4);
  for (const char* name : {"NFC", "NFD", "NFKC", "NFKD"}) EXPECT_EQ(Form(name, text), text) << name;
}

// Each call must give 36 characters in the 8-4-4-4-12 layout, with hyphens at indexes 8, 13, 18
// and 23 and hexadecimal digits elsewhere; 50 calls must give 50 distinct values.
TEST(GetUUIDTest, GivesANewUpperCaseUuidEachCall) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string uuid = GetUUID();
    ASSERT_EQ(uuid.size(), 36u);
    for (std::size_t k = 0; k < uuid.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23) {
        EXPECT_EQ(uuid[k], '-') << uuid;
      } else {
        // Lower-case a to f fail this check, so the upper-case form is part of what is tested.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(uuid[k])) || (uuid[k] >= 'A' && uuid[k] <= 'F'))
            << uuid;
      }
    }
    seen.insert(uuid);
  }
  EXPECT_EQ(seen.size(), 50u);
  cocoa::DrainAutoreleasePool();
}

TEST(GetUUIDTest, MissingLookupRaisesNamingFunctionAndLibrary) {
  // Takes NSClassFromString out of the AppKit lookup so GetUUID cannot find it; ASSERT stops the
  // test if there was nothing to remove.
  ASSERT_TRUE(framework::RemoveSoftFunction("AppKit", "NSClassFromString"));
  try {
    // GetUUID must throw FunctionNotFoundException; returning instead records a failure, and the
    // catch checks that the message names both the function and the library.
    GetUUID();
    ADD_FAILURE() << "no exception";
  } catch (const framework::FunctionNotFoundException& e) {
    EXPECT_NE(e.Message.find("NSClassFromString"), std::string::npos) << e.Message;
    EXPECT_NE(e.Message.find("AppKit"), std::string::npos) << e.Message;
  }
  // Puts the lookups back so the call below, and later tests, find the function again.
  framework::ResetSoftFunctions();
  EXPECT_EQ(GetUUID().size(), 36u);
}

TEST(MachStrTest, FirstMatchOrEmpty) {
  struct MachCase {
    std::string text, pattern;
    std::int64_t skip;
    bool caseSensitive;
    std::string expected;
  };
  // skip counts characters, not bytes: in U+00E9 a with skip 1, the search starts at a, although
  // U+00E9 takes two bytes. After a skip, ^ no longer matches at the new start. A skip beyond the
  // end, an empty text or pattern, no match, and a pattern that does not compile all give an empty
  // string. A case-insensitive match returns the text as written, B not b. ExclusionClass() finds
  // protected characters; U+1D15E counts as one match, and U+00C5 is not among them.
  const std::vector<MachCase> cases = {
      {"abc", "b", 0, true, "b"},
      {"", "b", 0, true, ""},
      {"abc", "", 0, true, ""},
      {"abc", "x", 0, true, ""},
      {"ABC", "b", 0, true, ""},
      {"ABC", "b", 0, false, "B"},
      {"abab", "a.", 1, true, "ab"},                     // skips one character
      {U({0xE9, 0x61, 0x62}), "^.", 1, true, ""},         // ^ is not the start after skipping
      {U({0xE9, 0x61}), ".", 1, true, "a"},               // one character is two bytes here
      {U({0xE9, 0xE9}), ".", 1, true, U({0xE9})},
      {"abc", "c", 99, true, ""},                         // skip past the end
      {U({0x61, 0x212B, 0x301}), ExclusionClass(), 0, true, U({0x212B})},
      {U({0x61, 0x1D15E}), ExclusionClass(), 0, true, U({0x1D15E})},  // above U+FFFF, one match
      {U({0x41, 0xC5, 0x4B}), ExclusionClass(), 0, true, ""},
      {"abc", "(", 0, true, ""},                          // silent on a bad pattern
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePoints(MachStr(c.text, c.pattern, c.skip, c.caseSensitive)), CodePoints(c.expected))
        << c.pattern << " in " << CodePoints(c.text);
  }
  // MachStr reports a bad pattern only through its empty result, so no message box may have
  // appeared.
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST(MachTreatAsOneLineTest, AnchorsStandForTheWholeText) {
  struct LineCase {
    std::string text, pattern;
    bool expected;
  };
  // The text is matched as one line: ^ and $ stand only for its start and end, so neither line of
  // a two-line text matches ^…$ on its own, and $ does not match before a final line break. An
  // empty pattern never matches, and neither does ^$ on empty text. The \w class here covers
  // neither a combining mark, Hangul jamo nor U+00E9.
  const std::vector<LineCase> cases = {
      {"first line\nsecond line", R"(^[\w\s]+$)", true},
      {"first line\nsecond line", "^first line$", false},
      {"first line\nsecond line", "^second line$", false},
      {"first line\r\nsecond", "^first line$", false},
      {"abc\n", "^abc$", false},  // $ is the end of the text, not the final line break
      {"abc\n", "^abc\n$", true},
      {"abc", "", false},
      {"", "^$", false},
      {U({0x65, 0x301}), R"(^[\w\s]+$)", false},  // a combining mark is no word character
      {U({0x1100, 0x1161}), R"(^[\w\s]+$)", false},
      {U({0xE9}), R"(^[\w\s]+$)", false},
      {"ABC", "abc", false},  // case-sensitive
  };
  for (const auto& c : cases) {
    // Every row uses skip 0 and case-sensitive matching; the case-insensitive call after the loop
    // turns the last row into a match.
    EXPECT_EQ(Mach_TreatAsOneLIne(c.text, c.pattern, 0, true), c.expected)
        << c.pattern << " in " << CodePoints(c.text);
  }
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_TRUE(Mach_TreatAsOneLIne("ABC", "abc", 0, false));
}

// A pattern that does not compile makes the answer false and shows exactly one message box.
TEST(MachTreatAsOneLineTest, BadPatternShowsTheMessageAndAnswersFalse) {
  EXPECT_FALSE(Mach_TreatAsOneLIne("abc", "(", 0, true));
  ASSERT_EQ(MessageBoxes().size(), 1u);
  const std::string text = MessageBoxes()[0];
  // rfind starting at 0 checks for a prefix: the box must begin with RegEx error: and a line
  // break, and the engine's own message must follow.
  EXPECT_EQ(text.rfind("RegEx error: \n", 0), 0u) << text;
  EXPECT_GT(text.size(), std::string("RegEx error: \n").size()) << "the engine's message is missing";
  // The same pattern through MachStr stays silent.
  EXPECT_EQ(MachStr("abc", "(", 0, true), "");
  // Still one box, so MachStr added none.
  EXPECT_EQ(MessageBoxes().size(), 1u);
}

}  // namespace
}  // namespace nolv::UnicodeNormalization
