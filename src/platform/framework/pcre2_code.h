#pragma once
// Compiled PCRE2 patterns shared by the framework's RegEx and the RegExMBS plugin stand-in.
//
// A compiled pattern is immutable once made, so one compilation (and its JIT code) can serve every
// engine object that asks for the same pattern with the same options. A small process-wide cache keeps
// the most recent ones: the program makes a new engine object for every search, and compiling, above
// all JIT-compiling, costs more than a search of a short text.

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nolv::framework::pcre2 {

class CompiledPattern {
 public:
  explicit CompiledPattern(pcre2_code* code) : code_(code) {}
  CompiledPattern(const CompiledPattern&) = delete;
  CompiledPattern& operator=(const CompiledPattern&) = delete;
  ~CompiledPattern() { pcre2_code_free(code_); }

  const pcre2_code* Code() const { return code_; }

 private:
  pcre2_code* code_;
};

struct CompileError {
  int code = 0;
  std::size_t offset = 0;
  std::string message;
};

// Compiles the pattern with the compile options and newline convention, or answers a cached
// compilation of the same. nullptr when the pattern cannot be compiled; error then says why.
std::shared_ptr<const CompiledPattern> Compile(std::string_view pattern, std::uint32_t options,
                                               std::uint32_t newline, CompileError& error);

// The engine's text for an error number.
std::string ErrorText(int errorNumber);

// The outcome of one match attempt.
struct MatchResult {
  int rc = PCRE2_ERROR_NOMATCH;  // pcre2_match's answer: > 0 on a match
  // Byte offsets (start, end) of the whole match and of each group, when rc > 0; an unset group
  // holds PCRE2_UNSET twice.
  std::vector<std::pair<std::size_t, std::size_t>> groups;
};

// One match attempt from the byte offset start. matchOptions may hold PCRE2_NO_UTF_CHECK when the
// subject has already been validated; without it the engine checks the subject once in this call.
// The match limit grows with the subject's length, so PCRE2_ERROR_MATCHLIMIT means a pattern whose
// work grows faster than its subject, not merely a long subject.
MatchResult Match(const CompiledPattern& pattern, std::string_view subject, std::size_t start,
                  std::uint32_t matchOptions);

// True for the answers that mean the subject is not valid UTF-8 or the offset is inside a character.
bool IsSubjectError(int rc);

}  // namespace nolv::framework::pcre2
