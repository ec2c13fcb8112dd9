/*
 * Wraps PCRE2 compile and match. Compile turns the option properties into PCRE2 flags, always with
 * UTF and UCP, and keeps the compiled pattern; Execute checks the pattern and start offset before
 * matching and then maps the match result code.
 */
#include "platform/plugins/regex_mbs.h"

#include "platform/framework/pcre2_code.h"

namespace nolv::plugins {

RegExMBS::RegExMBS(int VecSize) : vecSize_(VecSize) {}

RegExMBS::~RegExMBS() = default;

bool RegExMBS::Compile(std::string_view pattern) {
  std::uint32_t options = PCRE2_UTF | PCRE2_UCP;
  if (CompileOptionCaseLess) options |= PCRE2_CASELESS;
  if (CompileOptionMultiline) options |= PCRE2_MULTILINE;
  if (CompileOptionUngreedy) options |= PCRE2_UNGREEDY;
  const std::uint32_t newline = CompileOptionNewLineAnyCRLF ? PCRE2_NEWLINE_ANYCRLF : PCRE2_NEWLINE_LF;
  framework::pcre2::CompileError error;
  compiled_ = framework::pcre2::Compile(pattern, options, newline, error);
  // A failed Compile also drops any earlier pattern, because compiled_ is set to null.
  errorMessage_ = compiled_ ? std::string() : error.message;
  return compiled_ != nullptr;
}

int RegExMBS::Execute(std::string_view text, std::int64_t start) {
  if (!compiled_) return PCRE2_ERROR_NULL;
  // A start equal to text.size() is allowed, so an empty match at the very end can still be found.
  if (start < 0 || static_cast<std::uint64_t>(start) > text.size()) return PCRE2_ERROR_BADOFFSET;
  // One call checks the subject's UTF-8 once; an invalid subject answers a negative UTF error.
  const std::uint32_t options = ExecuteOptionNoUTF8Check ? PCRE2_NO_UTF_CHECK : 0;
  const auto result =
      framework::pcre2::Match(*compiled_, text, static_cast<std::size_t>(start), options);
  // A positive code passes through. Code 0, which PCRE2 returns when the offset vector is too
  // small for every group, is reported as 1 so it still counts as a match. Negative codes pass
  // through unchanged.
  return result.rc > 0 ? result.rc : (result.rc == 0 ? 1 : result.rc);
}

}  // namespace nolv::plugins
