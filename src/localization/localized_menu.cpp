/*
 * Supplies the menu titles and the language tag. Each function passes "LocalizedMenu." plus its
 * own name as the key, the English default and the language to _GetLocalizedString. Nothing is
 * cached here, so every call asks the lookup again.
 */
#include "localization/localized_menu.h"

#include "platform/framework/localized_string.h"

namespace nolv::LocalizedMenu {

using framework::_GetLocalizedString;

std::string kDelete(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kDelete", "Delete", language);
}

std::string kCut(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kCut", "Cut", language);
}

std::string kFile(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kFile", "File", language);
}

std::string kEdit(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kEdit", "Edit", language);
}

std::string kCopy(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kCopy", "Copy", language);
}

std::string kPaste(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kPaste", "Paste", language);
}

std::string kHelp(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kHelp", "Help", language);
}

std::string kSelectAll(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kSelectAll", "Select All", language);
}

// The key names the File menu's Close item, while the default text shown is just "Close".
std::string kFileClose(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kFileClose", "Close", language);
}

std::string kWindow(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kWindow", "Window", language);
}

std::string kMinimize(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kMinimize", "Minimize", language);
}

std::string kZoom(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kZoom", "Zoom", language);
}

std::string kBringAllToFront(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kBringAllToFront", "Bring All to Front", language);
}

// The default "en" is a language tag, not a title. Each translation supplies its own tag here, so
// the answer tells which translation the lookup picked.
std::string kLang(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kLang", "en", language);
}

// The default ends in three full stops, not in the single ellipsis character.
std::string kPreferences(std::string_view language) {
  return _GetLocalizedString("LocalizedMenu.kPreferences", "Preferences...", language);
}

}  // namespace nolv::LocalizedMenu
