#pragma once
// The normaliser's shortcut: a text of ASCII word characters and white space needs no normalising.

#include <string_view>

namespace nolv::UnicodeNormalization {

// True when the text is not empty and every byte is an ASCII letter, digit or underscore, or one
// of space, tab, line feed, vertical tab, form feed and carriage return: exactly the texts that the
// framework RegEx matches whole with ^[\w\s]+$ (its \w and \s are ASCII), decided by one pass over
// the bytes instead of a search that copies the whole match.
bool IsAsciiWordsAndWhiteSpace(std::string_view text);

}  // namespace nolv::UnicodeNormalization
