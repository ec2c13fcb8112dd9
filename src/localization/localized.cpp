/*
 * Supplies the texts of the settings window and the warning alert. Each function hands a key, an
 * English default and the caller's language to _GetLocalizedString and returns its answer
 * unchanged. WarningKinds takes the kExp_ functions by address, so their signature must stay
 * std::string(std::string_view).
 */
#include "localization/localized.h"

#include "platform/framework/localized_string.h"

namespace nolv::Localized {

// Source texts are UTF-8, so "\u2022" is the bullet the alert lines begin with.

using framework::_GetLocalizedString;

// Each key is "Localized." followed by the function's own name. The lookup receives only the key
// string, so renaming a function without changing that string leaves its lookups as they were.
std::string kSave(std::string_view language) {
  return _GetLocalizedString("Localized.kSave", "Save", language);
}

std::string kCancel(std::string_view language) {
  return _GetLocalizedString("Localized.kCancel", "Cancel", language);
}

std::string Warning_if_any_of_these_characters(std::string_view language) {
  return _GetLocalizedString("Localized.Warning_if_any_of_these_characters",
                             "Warning if any of these characters", language);
}

std::string kNolv_Preferences(std::string_view language) {
  return _GetLocalizedString("Localized.kNolv_Preferences", "Nolv - Preferences", language);
}

// The key keeps the name kFound_in_clipboard_text while its default text is the alert's message. A
// translation is found by that key, whatever the English text says.
std::string kFound_in_clipboard_text(std::string_view language) {
  return _GetLocalizedString("Localized.kFound_in_clipboard_text", "Warning from Nolv", language);
}

// Like every kExp_ line, the default begins with the bullet and a space; the alert shows one such
// line for each kind found.
std::string kExp_Combining_Character(std::string_view language) {
  return _GetLocalizedString("Localized.kExp_Combining_Character",
                             "\u2022 Combining Character detected.", language);
}

std::string kExp_Emoji_Modifier(std::string_view language) {
  return _GetLocalizedString("Localized.kExp_Emoji_Modifier", "\u2022 Emoji Modifier detected.",
                             language);
}

// Seven lines, one per kind the warning looks for, in the order of the alert lines; no line
// feed after the last.
std::string Warning_characters(std::string_view language) {
  // The lines are separated by plain LF characters and begin with a hyphen, unlike the bulleted
  // kExp_ lines of the alert.
  return _GetLocalizedString("Localized.Warning_characters",
                             "- Combining Character\n"
                             "- Emoji Modifier\n"
                             "- Regional Indicator Symbol\n"
                             "- Private Use Area (PUA)\n"
                             "- CJK Radical/Kangxi Radical\n"
                             "- CJK Compatible Ideograph\n"
                             "- Vertical Text Punctuation",
                             language);
}

std::string kExp_RI(std::string_view language) {
  return _GetLocalizedString("Localized.kExp_RI", "\u2022 Regional Indicator Symbol detected.",
                             language);
}

std::string kExp_PUA(std::string_view language) {
  return _GetLocalizedString("Localized.kExp_PUA", "\u2022 Private Use Area (PUA) detected.",
                             language);
}

std::string kExp_KR(std::string_view language) {
  return _GetLocalizedString("Localized.kExp_KR", "\u2022 CJK Radical/Kangxi Radical detected.",
                             language);
}

std::string kExp_CI(std::string_view language) {
  return _GetLocalizedString("Localized.kExp_CI", "\u2022 CJK Compatible Ideograph detected.",
                             language);
}

std::string kExp_VP(std::string_view language) {
  return _GetLocalizedString("Localized.kExp_VP", "\u2022 Vertical Text Punctuation detected.",
                             language);
}

}  // namespace nolv::Localized
