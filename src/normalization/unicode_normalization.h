#pragma once
// UnicodeNormalization: safe NFC for the clipboard text, and the plain normalisation and the
// regular-expression routines it rests on. The module keeps no state from one call to the next.

#include <cstdint>
#include <string>
#include <string_view>

#include "normalization/exclusion_class.h"

namespace nolv::UnicodeNormalization {

// NFC of the text with every character of the exclusion class kept unchanged: each stretch of text
// between two protected characters is brought to NFC by itself, so a protected character blocks
// composition and canonical reordering across it (U+212B U+0301 stays as it is). Linear in the text.
// A text of ASCII word characters and white space only comes back as it is; so does text that is
// not valid UTF-8, byte for byte.
std::string NFC_Safety(std::string_view text);

// The text in NFC ("" for "").
std::string NFC(std::string_view text);

// The text in the form named "NFD", "NFKD", "NFC" or "NFKC" (letter case does not matter). Another
// name gives "", except for a text that needs no normalisation (ASCII word characters and white space
// only), which comes back as it is whatever the name.
std::string Form(std::string_view formName, std::string_view text);

// A new placeholder: the 36-character upper-case text form of a random UUID, from NSUUID through
// NSClassFromString looked up in "AppKit". Raises FunctionNotFoundException when the lookup fails.
std::string GetUUID();

// The text of the first match of pattern in text, searching case-sensitively or not, after skipping
// the first charsToSkip characters; "" when text or pattern is empty, when nothing matches, and
// (silently) when the pattern cannot be used.
std::string MachStr(std::string_view text, std::string_view pattern, std::int64_t charsToSkip,
                    bool caseSensitive);

// Whether pattern matches text, with ^ and $ standing for the start and the end of the whole text.
// False when text or pattern is empty. When the pattern cannot be used, shows the message box
// "RegEx error: " + EndOfLine + the engine's message and answers False.
bool Mach_TreatAsOneLIne(std::string_view text, std::string_view pattern, std::int64_t charsToSkip,
                         bool caseSensitive);

}  // namespace nolv::UnicodeNormalization
