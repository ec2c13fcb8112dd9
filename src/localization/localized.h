#pragma once
// The texts of the settings window and of the warning alert. Each takes the language (empty: the
// lookup chooses) and looks its text up anew under "Localized." and its name, English by default.
// The alert lines (kExp_...) begin with a bullet (U+2022) and a space.
#include <string>
#include <string_view>

namespace nolv::Localized {

std::string kSave(std::string_view language = {});
std::string kCancel(std::string_view language = {});
std::string Warning_if_any_of_these_characters(std::string_view language = {});
std::string kNolv_Preferences(std::string_view language = {});
std::string kFound_in_clipboard_text(std::string_view language = {});
std::string kExp_Combining_Character(std::string_view language = {});
std::string kExp_Emoji_Modifier(std::string_view language = {});
std::string Warning_characters(std::string_view language = {});
std::string kExp_RI(std::string_view language = {});
std::string kExp_PUA(std::string_view language = {});
std::string kExp_KR(std::string_view language = {});
std::string kExp_CI(std::string_view language = {});
std::string kExp_VP(std::string_view language = {});

}  // namespace nolv::Localized
