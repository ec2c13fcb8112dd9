#pragma once
// Validity of UTF-8 text, checked once where a library would otherwise check it again and again, or
// would replace what it cannot read.

#include <string_view>

namespace nolv::framework {

// True when the bytes are well-formed UTF-8: shortest forms only, no surrogates, nothing past
// U+10FFFF, no truncated sequence. The empty text is valid.
bool IsValidUTF8(std::string_view text);

}  // namespace nolv::framework
