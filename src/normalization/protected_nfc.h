#pragma once
// NFC that stops at protected characters, in one pass over the text.

#include <string>
#include <string_view>

namespace nolv::UnicodeNormalization {

// NFC of every stretch of text between characters of the exclusion class, each stretch by itself;
// the protected characters are copied through unchanged. The text must be valid UTF-8.
std::string NormalizeBetweenProtected(std::string_view validUtf8);

}  // namespace nolv::UnicodeNormalization
