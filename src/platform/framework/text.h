#pragma once
// The framework's text helpers. Texts are UTF-8 byte strings; the helpers ending in B work on bytes,
// the others on characters (code points) where that makes a difference.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nolv::framework {

// The platform's line end: "\n" on Linux.
const std::string& EndOfLine();

// The length of a text in bytes.
std::size_t LenB(std::string_view text);

// The first n characters of a text (code points; a byte that starts no valid UTF-8 sequence counts as
// one character). n <= 0 gives the empty text; n past the end gives the whole text.
std::string Left(std::string_view text, std::int64_t n);

// Every occurrence of find replaced by replacement, comparing bytes, scanning left to right without
// rescanning what was put in. An empty find leaves the text unchanged.
std::string ReplaceAllB(std::string_view text, std::string_view find, std::string_view replacement);

// Only the first occurrence of find replaced (exact comparison). A text without find, or an empty
// find, comes back unchanged.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement);

// The pieces between the separators, split byte-wise. Every piece is kept, empty ones included, so
// n separators always give n + 1 pieces: "" gives {""}, "a,,b" gives {"a", "", "b"}, ",a," gives
// {"", "a", ""}. An empty separator gives the whole text as the one piece.
std::vector<std::string> SplitB(std::string_view text, std::string_view separator);

// The texts with separator between consecutive elements; none before the first or after the last.
std::string Join(const std::vector<std::string>& texts, std::string_view separator);

// The number at the start of a text, as a BASIC-style Val reads it: leading blanks (spaces and tabs),
// an optional sign, decimal digits with an optional fraction and an optional exponent ("e" or "E",
// optional sign, digits). Reading stops at the first character that cannot continue the number; a
// text that does not start with a number gives 0. Always reads "." as the decimal point, whatever the
// locale. A number too large for a double gives +/- infinity.
double Val(std::string_view text);

// An integer as decimal text without leading zeros: 14 gives "14", -3 gives "-3".
std::string Str(std::int64_t value);

}  // namespace nolv::framework
