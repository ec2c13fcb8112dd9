#pragma once
// The localised-string lookup. Translations are JSON files, one per language, each a single object
// mapping a key to its text (resources/translations/README.md describes the format and where the
// files are looked for).

#include <string>
#include <string_view>

namespace nolv::framework {

// The text for key in the translation of the given language, or defaultText when that translation
// does not exist, cannot be read or lacks the key. An empty language chooses the user's language
// from LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG, the first that is set; "C" and
// "POSIX" choose none. A broken translation file is reported once on stderr and then treated as
// missing. Every call reads the translation afresh.
std::string _GetLocalizedString(std::string_view key, std::string_view defaultText,
                                std::string_view language);

// The language code an empty language argument stands for now ("ja_JP.UTF-8" gives "ja_JP"), or
// the empty text when none is chosen.
std::string CurrentLanguage();

}  // namespace nolv::framework
