#pragma once
// The plugin set's PCRE engine class: compile options set as properties, Compile, then Execute.
//
// Patterns and subjects are UTF-8 and are matched by code point with Unicode properties (UCP), so
// \p{M}, \p{Co} and \x{1F3FB} in a bracket expression all work on whole characters.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace nolv::framework::pcre2 {
class CompiledPattern;
}

namespace nolv::plugins {

class RegExMBS {
 public:
  // VecSize is the number of offset slots the caller asks for; matching always has room for the
  // whole match and every group, so a small VecSize never turns a match into "no match".
  explicit RegExMBS(int VecSize = 0);
  ~RegExMBS();
  RegExMBS(const RegExMBS&) = delete;
  RegExMBS& operator=(const RegExMBS&) = delete;

  // Read by Compile; changing one afterwards takes effect at the next Compile.
  bool CompileOptionCaseLess = false;        // letters match regardless of case
  bool CompileOptionMultiline = false;       // ^ and $ also at line breaks
  bool CompileOptionUngreedy = false;        // quantifiers lazy by default
  bool CompileOptionNewLineAnyCRLF = false;  // CR, LF and CRLF are line breaks (else LF only)

  // Read by Execute: the caller vouches that the subject is valid UTF-8, so the engine skips its own
  // check of the whole subject (which otherwise runs at every Execute). A subject that is not valid
  // UTF-8 must then never be passed.
  bool ExecuteOptionNoUTF8Check = false;

  int VecSize() const { return vecSize_; }

  // True when the pattern compiled; otherwise ErrorMessage says why and Execute finds nothing until
  // a later Compile succeeds.
  bool Compile(std::string_view pattern);
  // The text of the last compile error; "" after a successful Compile.
  std::string ErrorMessage() const { return errorMessage_; }

  // Searches text from the byte offset start. Answers 1 + the number of groups set (> 0) exactly
  // when the pattern matches; otherwise a negative number: no match, no compiled pattern, a subject
  // that is not valid UTF-8, or a start outside the text or inside a character.
  int Execute(std::string_view text, std::int64_t start);

 private:
  int vecSize_;
  std::shared_ptr<const framework::pcre2::CompiledPattern> compiled_;
  std::string errorMessage_;
};

}  // namespace nolv::plugins
