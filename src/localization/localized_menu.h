#pragma once
// The menu titles and kLang, the language tag of the translation in use ("en" without one). Each
// takes the language (empty: the lookup chooses) and looks its text up anew under "LocalizedMenu."
// and its name, English by default.
#include <string>
#include <string_view>

namespace nolv::LocalizedMenu {

std::string kDelete(std::string_view language = {});
std::string kCut(std::string_view language = {});
std::string kFile(std::string_view language = {});
std::string kEdit(std::string_view language = {});
std::string kCopy(std::string_view language = {});
std::string kPaste(std::string_view language = {});
std::string kHelp(std::string_view language = {});
std::string kSelectAll(std::string_view language = {});
std::string kFileClose(std::string_view language = {});
std::string kWindow(std::string_view language = {});
std::string kMinimize(std::string_view language = {});
std::string kZoom(std::string_view language = {});
std::string kBringAllToFront(std::string_view language = {});
std::string kLang(std::string_view language = {});
std::string kPreferences(std::string_view language = {});

}  // namespace nolv::LocalizedMenu
