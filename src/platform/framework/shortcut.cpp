/*
 * ParseShortcut splits the text at its last "+" into a key and modifier words and maps each word
 * onto Cocoa modifier bits. Any text it cannot read gives an empty KeyEquivalent.
 */
#include "platform/framework/shortcut.h"

#include "platform/cocoa/ns_menu_item.h"

namespace nolv::framework {

namespace {
// Only ASCII A to Z are lowered; every other byte, UTF-8 included, is left unchanged.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}
}  // namespace

KeyEquivalent ParseShortcut(std::string_view shortcut) {
  if (shortcut.empty()) return {};
  std::string_view key;
  std::string_view modifierWords;
  if (shortcut.back() == '+') {
    // "+" is itself the key: "Cmd++" or a bare "+".
    key = "+";
    // "Cmd++" leaves "Cmd+" here, and removing its separator gives "Cmd"; a bare "+" leaves no
    // modifiers.
    modifierWords = shortcut.substr(0, shortcut.size() - 1);
    if (!modifierWords.empty()) {
      // "x+" leaves "x" with no separator before the key "+", so it is refused.
      if (modifierWords.back() != '+') return {};
      modifierWords.remove_suffix(1);
    }
  } else {
    const std::size_t plus = shortcut.rfind('+');
    if (plus == std::string_view::npos) {
      key = shortcut;
    } else {
      key = shortcut.substr(plus + 1);
      modifierWords = shortcut.substr(0, plus);
      // "+W" has no modifier word before its "+", so it is refused.
      if (modifierWords.empty()) return {};
    }
  }

  // A doubled or dangling "+" among the modifiers ("Cmd++W") is no shortcut we can read.
  if (!modifierWords.empty() && modifierWords.back() == '+') return {};
  KeyEquivalent result;
  // Each pass takes the text up to the next "+": "Cmd+Shift" gives "cmd", then "shift". An empty
  // word, as in "Cmd++Shift+W", falls to the unknown case and is refused.
  while (!modifierWords.empty()) {
    const std::size_t plus = modifierWords.find('+');
    const std::string word = Lower(modifierWords.substr(0, plus));
    modifierWords =
        plus == std::string_view::npos ? std::string_view() : modifierWords.substr(plus + 1);
    if (word == "cmd" || word == "command") {
      result.modifiers |= cocoa::kEventModifierFlagCommand;
    } else if (word == "shift") {
      result.modifiers |= cocoa::kEventModifierFlagShift;
    } else if (word == "alt" || word == "option") {
      result.modifiers |= cocoa::kEventModifierFlagOption;
    } else if (word == "ctrl" || word == "control") {
      result.modifiers |= cocoa::kEventModifierFlagControl;
    } else {
      return {};
    }
  }
  // A one-character key is lowered ("W" to "w"); longer names such as "F5" stay as written.
  result.key = key.size() == 1 ? Lower(key) : std::string(key);
  return result;
}

}  // namespace nolv::framework
