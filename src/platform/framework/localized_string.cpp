#include "platform/framework/localized_string.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "platform/framework/exceptions.h"
#include "platform/framework/folderitem.h"
#include "platform/framework/jsonitem.h"
#include "platform/framework/resource_folders.h"
#include "platform/framework/text_input_stream.h"

namespace nolv::framework {

namespace {

// A translation is a handful of short texts; anything much larger is not one of ours.
constexpr std::uintmax_t kMaxTranslationBytes = 1024 * 1024;

const char* NonEmptyEnv(const char* name) {
  const char* value = getenv(name);
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// "ja_JP.UTF-8@euro" gives "ja_JP"; "pt-br" gives "pt_BR"; "C", "POSIX" and anything that is not a
// plain language code give "". Only letters, digits and one "_" survive, so a language can never
// name a file outside the translation folders.
std::string NormalizeLanguage(std::string_view tag) {
  const std::size_t end = tag.find_first_of(".@");
  if (end != std::string_view::npos) tag = tag.substr(0, end);
  if (tag.empty() || tag.size() > 32 || tag == "C" || tag == "POSIX") return {};
  std::string code;
  bool inTerritory = false;
  for (const char c : tag) {
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    if (upper || lower || (c >= '0' && c <= '9')) {
      // Language lower case, territory upper case, as the file names are spelt.
      if (!inTerritory && upper) {
        code += static_cast<char>(c - 'A' + 'a');
      } else if (inTerritory && lower) {
        code += static_cast<char>(c - 'a' + 'A');
      } else {
        code += c;
      }
    } else if ((c == '_' || c == '-') && !code.empty() && !inTerritory) {
      inTerritory = true;
      code += '_';
    } else {
      return {};
    }
  }
  if (code.back() == '_') code.pop_back();
  return code;
}

// Where translations are looked for, first match wins: only NOLV_TRANSLATIONS_DIR when it is set;
// otherwise the translations/ folder of each of Nolv's resource folders.
std::vector<std::filesystem::path> TranslationFolders() {
  if (const char* override = NonEmptyEnv("NOLV_TRANSLATIONS_DIR")) return {override};
  std::vector<std::filesystem::path> folders;
  for (const auto& folder : ResourceFolders()) folders.push_back(folder / "translations");
  return folders;
}

void WarnOnce(const std::string& path, const std::string& reason) {
  static std::set<std::string> warned;
  if (warned.insert(path).second) {
    std::fprintf(stderr, "nolv: ignoring translation file %s: %s\n", path.c_str(), reason.c_str());
  }
}

// The translation file for the code, or the empty path when no folder holds one.
std::filesystem::path FindTranslation(const std::string& code) {
  for (const auto& folder : TranslationFolders()) {
    std::filesystem::path file = folder / (code + ".json");
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return file;
  }
  return {};
}

// The translated text, or nothing when the file lacks the key or cannot be used.
std::optional<std::string> LookUp(const std::filesystem::path& file, std::string_view key) {
  const std::string path = file.string();
  try {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxTranslationBytes) {
      WarnOnce(path, "larger than " + std::to_string(kMaxTranslationBytes) + " bytes");
      return std::nullopt;
    }
    TextInputStream in = TextInputStream::Open(FolderItem(file));
    JSONItem translation;
    translation.Load(in.ReadAll());
    if (!translation.JSON().is_object()) {
      WarnOnce(path, "not a JSON object");
      return std::nullopt;
    }
    if (!translation.HasName(key)) return std::nullopt;
    const auto& value = translation.JSON().find(key).value();
    // Only a non-empty text translates; anything else counts as untranslated.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) return std::nullopt;
    return value.get<std::string>();
  } catch (const RuntimeException& e) {
    WarnOnce(path, e.Message);
  } catch (const std::exception& e) {
    WarnOnce(path, e.what());
  }
  return std::nullopt;
}

}  // namespace

std::string CurrentLanguage() {
  if (const char* list = NonEmptyEnv("LANGUAGE")) {
    std::string_view entries(list);
    // The first non-empty entry of the colon-separated list.
    while (!entries.empty()) {
      const std::size_t colon = entries.find(':');
      const std::string_view first = entries.substr(0, colon);
      if (!first.empty()) return NormalizeLanguage(first);
      if (colon == std::string_view::npos) break;
      entries.remove_prefix(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = NonEmptyEnv(name)) return NormalizeLanguage(value);
  }
  return {};
}

std::string _GetLocalizedString(std::string_view key, std::string_view defaultText,
                                std::string_view language) {
  const std::string code = language.empty() ? CurrentLanguage() : NormalizeLanguage(language);
  if (code.empty()) return std::string(defaultText);
  // The regional translation first ("pt_BR"), then the language's own ("pt").
  std::vector<std::string> candidates{code};
  if (const std::size_t underscore = code.find('_'); underscore != std::string::npos) {
    candidates.push_back(code.substr(0, underscore));
  }
  for (const auto& candidate : candidates) {
    const std::filesystem::path file = FindTranslation(candidate);
    if (file.empty()) continue;
    if (auto text = LookUp(file, key)) return *std::move(text);
  }
  return std::string(defaultText);
}

}  // namespace nolv::framework
