#pragma once
// NFC that stops at protected characters, in one pass over the text.

#include <optional>
#include <string>
#include <string_view>

namespace nolv::UnicodeNormalization {

// NFC of every stretch of text between characters of the exclusion class, each stretch by itself;
// the protected characters are copied through unchanged. Nothing when the text is not well-formed
// UTF-8 (shortest forms only, no surrogates, nothing past U+10FFFF, no truncated sequence): the
// text is checked in the same pass that looks for protected characters.
std::optional<std::string> NormalizeBetweenProtected(std::string_view text);

}  // namespace nolv::UnicodeNormalization
