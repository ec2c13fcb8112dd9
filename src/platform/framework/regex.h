#pragma once
// The framework's regular-expression class: Perl-style patterns over PCRE2 in UTF mode.
//
// Patterns and targets are UTF-8 and are matched by code point, so \x{1D15E} in a bracket expression
// is one character. \w, \d and \s are the ASCII classes (no Unicode properties for them): a combining
// mark or a Hangul letter is never a word character. \p{...} still knows Unicode properties.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/regex_match.h"
#include "platform/framework/regex_options.h"

namespace nolv::framework {

class RegEx {
 public:
  RegExOptions Options;
  std::string SearchPattern;
  // Byte offset in the target where Search begins. Below 0 counts as 0.
  std::int64_t SearchStartPosition = 0;

  // The first match at or after SearchStartPosition, or nullptr when there is none. Also nullptr
  // (no match) when the target is not valid UTF-8 or the start lies past its end or inside a
  // character. Raises RegExException, with the engine's message, when the pattern cannot be compiled
  // or the engine gives up on this target: its match limit grows with the target's length, so a long
  // target alone never reaches it, but a pattern whose work grows faster than the target (nested
  // quantifiers such as (a+)+$) does.
  std::unique_ptr<RegExMatch> Search(std::string_view target);

  // The same for a target that the caller has already checked to be valid UTF-8 (IsValidUTF8); the
  // engine then skips its own check. Passing invalid UTF-8 here is a programming error.
  std::unique_ptr<RegExMatch> SearchValidUTF8(std::string_view target);

 private:
  std::unique_ptr<RegExMatch> Run(std::string_view target, bool validated);
};

}  // namespace nolv::framework
