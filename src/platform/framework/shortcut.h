#pragma once
// Menu shortcuts as the framework writes them ("Cmd+W", "Cmd+Shift+Z", "Cmd+,") turned into a
// native key equivalent. "Cmd" stands for the Command key (Ctrl on Linux desktops; the backend maps
// it).

#include <cstdint>
#include <string>
#include <string_view>

namespace nolv::framework {

struct KeyEquivalent {
  std::string key;              // "w", ",", "F5"; "" for none
  std::uint64_t modifiers = 0;  // cocoa::kEventModifierFlag... bits
};

// Modifier words (any letter case): Cmd/Command, Shift, Alt/Option, Ctrl/Control. A single letter
// key is given in lower case. A text with an unknown modifier word, or without a key, gives no key
// equivalent at all, rather than a different one.
KeyEquivalent ParseShortcut(std::string_view shortcut);

}  // namespace nolv::framework
