/*
 * Search and SearchValidUTF8 both go to Run, which compiles the pattern again on every call with
 * this RegEx's options and matches once from the start offset. It then copies each group's offset
 * and text into a RegExMatch. A failed compile and an engine failure raise RegExException. No
 * match and the subject errors that pcre2::IsSubjectError picks out give nullptr.
 */
#include "platform/framework/regex.h"

#include <vector>

#include "platform/framework/exceptions.h"
#include "platform/framework/pcre2_code.h"

namespace nolv::framework {

std::unique_ptr<RegExMatch> RegEx::Search(std::string_view target) { return Run(target, false); }

std::unique_ptr<RegExMatch> RegEx::SearchValidUTF8(std::string_view target) {
  return Run(target, true);
}

std::unique_ptr<RegExMatch> RegEx::Run(std::string_view target, bool validated) {
  // UTF mode is always on, so matching goes by code point; caseless matching is added only when
  // CaseSensitive is false.
  std::uint32_t options = PCRE2_UTF;
  if (!Options.CaseSensitive) options |= PCRE2_CASELESS;
  // As one line, $ is the end of the text and nothing else: without DOLLAR_ENDONLY the engine
  // would also let it match before a line break that ends the text.
  options |= Options.TreatTargetAsOneLine ? PCRE2_DOLLAR_ENDONLY : PCRE2_MULTILINE;
  pcre2::CompileError error;
  // ANYCRLF makes CR, LF and CRLF the line breaks that ^ and $ see in multiline mode.
  const auto compiled = pcre2::Compile(SearchPattern, options, PCRE2_NEWLINE_ANYCRLF, error);
  if (!compiled) {
    throw RegExException(error.message + " at offset " + std::to_string(error.offset), error.code);
  }

  // A negative start is read as 0, so -5 searches from the first byte.
  const std::size_t start =
      SearchStartPosition < 0 ? 0 : static_cast<std::size_t>(SearchStartPosition);
  // A start equal to the size still runs, so an empty match at the very end can be found.
  if (start > target.size()) return nullptr;
  const auto result =
      pcre2::Match(*compiled, target, start, validated ? PCRE2_NO_UTF_CHECK : 0);
  if (result.rc == PCRE2_ERROR_NOMATCH || pcre2::IsSubjectError(result.rc)) return nullptr;
  if (result.rc < 0) throw RegExException(pcre2::ErrorText(result.rc), result.rc);

  std::vector<RegExMatch::Group> groups;
  groups.reserve(result.groups.size());
  for (const auto& [from, to] : result.groups) {
    RegExMatch::Group group;
    // An unset group keeps set false and empty text; RegExMatch then reports -1 and "".
    if (from != PCRE2_UNSET && to >= from) {
      group.set = true;
      group.startB = from;
      // The text is copied so that the match outlives the target.
      group.text.assign(target.substr(from, to - from));
    }
    groups.push_back(std::move(group));
  }
  return std::make_unique<RegExMatch>(std::move(groups));
}

}  // namespace nolv::framework
