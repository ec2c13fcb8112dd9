#pragma once
// The seven kinds of character that the warning looks for in the normalised clipboard text, in their
// fixed order: the order of the tests, of the alert's flags and of its explanation lines.

#include <array>
#include <string>
#include <string_view>

namespace nolv::Hotkey {

inline constexpr std::size_t kWarningKindCount = 7;

struct WarningKind {
  // A case-sensitive PCRE pattern that matches one character of the kind.
  std::string_view pattern;
  // The kind's explanation line in the alert, in the language the lookup chooses.
  std::string (*explanation)(std::string_view language);
};

// Combining Character, Emoji Modifier, Regional Indicator Symbol, Private Use Area (PUA),
// CJK Radical/Kangxi Radical, CJK Compatible Ideograph, Vertical Text Punctuation.
const std::array<WarningKind, kWarningKindCount>& WarningKinds();

}  // namespace nolv::Hotkey
