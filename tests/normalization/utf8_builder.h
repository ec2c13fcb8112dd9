#pragma once
// Spelling test texts by code point: U({0x0065, 0x0301}) is "e" + COMBINING ACUTE ACCENT in UTF-8.

#include <unicode/unistr.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace nolv::testing {

inline std::string U(std::initializer_list<char32_t> codePoints) {
  icu::UnicodeString text;
  for (char32_t c : codePoints) text.append(static_cast<UChar32>(c));
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

inline std::string Append(std::string text, char32_t c) {
  icu::UnicodeString one;
  one.append(static_cast<UChar32>(c));
  one.toUTF8String(text);
  return text;
}

// "U+0065 U+0301" for failure messages; bytes that are not UTF-8 show as \xNN.
inline std::string CodePoints(std::string_view utf8) {
  std::string out;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  for (int32_t i = 0; i < text.length();) {
    const UChar32 c = text.char32At(i);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
    out += buffer;
    i += U16_LENGTH(c);
  }
  return out;
}

}  // namespace nolv::testing
