#include "hotkey/warning_kinds.h"

#include "localization/localized.h"

namespace nolv::Hotkey {

namespace {

// The CJK compatibility ideographs, less the twelve code points of U+F900..U+FAFF that are unified
// ideographs (U+FA0E, U+FA0F, U+FA11, U+FA13, U+FA14, U+FA1F, U+FA21, U+FA23, U+FA24, U+FA27..U+FA29),
// and the supplement block up to U+2FFFF.
constexpr std::string_view kCompatibilityIdeographs =
    "[\\x{F900}-\\x{FA0D}\\x{FA10}\\x{FA12}\\x{FA15}-\\x{FA1E}\\x{FA20}\\x{FA22}\\x{FA25}\\x{FA26}"
    "\\x{FA2A}-\\x{FAFF}\\x{2F800}-\\x{2FFFF}]";

// The vertical presentation forms of punctuation, listed one by one as UTF-8 characters:
// U+FE10..U+FE19, U+FE30..U+FE44, U+FE47, U+FE48.
constexpr std::string_view kVerticalPunctuation =
    "["
    "\xEF\xB8\x90\xEF\xB8\x91\xEF\xB8\x92\xEF\xB8\x93\xEF\xB8\x94"
    "\xEF\xB8\x95\xEF\xB8\x96\xEF\xB8\x97\xEF\xB8\x98\xEF\xB8\x99"
    "\xEF\xB8\xB0\xEF\xB8\xB1\xEF\xB8\xB2\xEF\xB8\xB3\xEF\xB8\xB4"
    "\xEF\xB8\xB5\xEF\xB8\xB6\xEF\xB8\xB7\xEF\xB8\xB8\xEF\xB8\xB9"
    "\xEF\xB8\xBA\xEF\xB8\xBB\xEF\xB8\xBC\xEF\xB8\xBD\xEF\xB8\xBE"
    "\xEF\xB8\xBF\xEF\xB9\x80\xEF\xB9\x81\xEF\xB9\x82\xEF\xB9\x83"
    "\xEF\xB9\x84"
    "\xEF\xB9\x87\xEF\xB9\x88"
    "]";

static_assert(kCompatibilityIdeographs.size() == 120);
static_assert(kVerticalPunctuation.size() == 101);

}  // namespace

const std::array<WarningKind, kWarningKindCount>& WarningKinds() {
  static const std::array<WarningKind, kWarningKindCount> kinds{{
      {"\\p{M}", &Localized::kExp_Combining_Character},
      {"[\\x{1F3FB}-\\x{1F3FF}]", &Localized::kExp_Emoji_Modifier},
      {"[\\x{1F1E6}-\\x{1F1FF}]", &Localized::kExp_RI},
      {"\\p{Co}", &Localized::kExp_PUA},
      {"[\\x{2E80}-\\x{2FDF}]", &Localized::kExp_KR},
      {kCompatibilityIdeographs, &Localized::kExp_CI},
      {kVerticalPunctuation, &Localized::kExp_VP},
  }};
  return kinds;
}

}  // namespace nolv::Hotkey
