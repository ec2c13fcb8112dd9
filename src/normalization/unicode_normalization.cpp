#include "normalization/unicode_normalization.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "normalization/ascii_words.h"
#include "normalization/protected_nfc.h"
#include "platform/cocoa/nsstring_normalization.h"
#include "platform/cocoa/objc.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/msgbox.h"
#include "platform/framework/regex.h"
#include "platform/framework/soft_declare.h"
#include "platform/framework/text.h"

namespace nolv::UnicodeNormalization {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

framework::RegEx MakeRegEx(std::string_view text, std::string_view pattern, std::int64_t charsToSkip,
                           bool caseSensitive, bool treatAsOneLine) {
  framework::RegEx regex;
  regex.Options.CaseSensitive = caseSensitive;
  if (treatAsOneLine) regex.Options.TreatTargetAsOneLine = true;
  // The count to skip is in characters; the engine starts at a byte offset.
  regex.SearchStartPosition =
      static_cast<std::int64_t>(framework::LenB(framework::Left(text, charsToSkip)));
  regex.SearchPattern = std::string(pattern);
  return regex;
}

}  // namespace

std::string NFC_Safety(std::string_view text) {
  if (text.empty()) return {};
  // Text of ASCII word characters and white space only is already in every normalisation form. A
  // scan of the bytes answers what a search for ^[\w\s]+$ would, without the search's cost (more
  // than ICU's whole pass over such text) and without copying the whole match.
  if (IsAsciiWordsAndWhiteSpace(text)) return std::string(text);
  std::optional<std::string> normalized = NormalizeBetweenProtected(text);
  // Text we cannot read is handed back untouched rather than "repaired" with replacement characters.
  return normalized ? std::move(*normalized) : std::string(text);
}

std::string NFC(std::string_view text) {
  if (text.empty()) return {};
  return Form("NFC", text);
}

std::string Form(std::string_view formName, std::string_view text) {
  if (text.empty()) return {};
  if (IsAsciiWordsAndWhiteSpace(text)) return std::string(text);
  if (EqualsIgnoringCase(formName, "NFD")) return cocoa::decomposedStringWithCanonicalMapping(text);
  if (EqualsIgnoringCase(formName, "NFKD")) return cocoa::decomposedStringWithCompatibilityMapping(text);
  if (EqualsIgnoringCase(formName, "NFC")) return cocoa::precomposedStringWithCanonicalMapping(text);
  if (EqualsIgnoringCase(formName, "NFKC")) return cocoa::precomposedStringWithCompatibilityMapping(text);
  return {};
}

std::string GetUUID() {
  auto* const classFromString =
      framework::SoftDeclare<cocoa::id(std::string_view)>("AppKit", "NSClassFromString");
  const cocoa::id uuidClass = classFromString("NSUUID");
  const cocoa::id uuid = cocoa::AsId(cocoa::Send(uuidClass, "UUID"));
  return cocoa::AsString(cocoa::Send(uuid, "UUIDString"));
}

std::string MachStr(std::string_view text, std::string_view pattern, std::int64_t charsToSkip,
                    bool caseSensitive) {
  if (text.empty() || pattern.empty()) return {};
  framework::RegEx regex = MakeRegEx(text, pattern, charsToSkip, caseSensitive, false);
  try {
    const auto match = regex.Search(text);
    return match ? match->SubExpressionString(0) : std::string();
  } catch (const framework::RegExException&) {
    return {};
  }
}

bool Mach_TreatAsOneLIne(std::string_view text, std::string_view pattern, std::int64_t charsToSkip,
                         bool caseSensitive) {
  if (text.empty() || pattern.empty()) return false;
  framework::RegEx regex = MakeRegEx(text, pattern, charsToSkip, caseSensitive, true);
  try {
    return regex.Search(text) != nullptr;
  } catch (const framework::RegExException& e) {
    framework::MsgBox("RegEx error: " + framework::EndOfLine() + e.Message);
    return false;
  }
}

}  // namespace nolv::UnicodeNormalization
