#pragma once
// RegEx_MBS: one pattern test at a time on the plugin set's PCRE engine. The engine of the latest test
// is kept in `r` until the next test replaces it.

#include <memory>
#include <string_view>

#include "platform/plugins/regex_mbs.h"

namespace nolv::RegEx_MBS {

// The engine of the latest test with a non-empty text and pattern; nullptr before the first.
extern std::shared_ptr<plugins::RegExMBS> r;

// Whether the pattern matches anywhere in the text. An empty text or pattern answers false without
// making an engine. A pattern that does not compile shows the message box "RegEx Error: " + EndOfLine
// + the engine's message and answers false.
//
// A caller that knows the text to be valid UTF-8 says so with Subject::ValidUTF8, and the engine
// skips its own check of the whole text (a press runs seven tests on the same, possibly large,
// text). Text that is not valid UTF-8 must then never be passed.
enum class Subject { Unchecked, ValidUTF8 };
bool RegExMBS_Match(std::string_view text, std::string_view pattern, bool caseless,
                    Subject subject = Subject::Unchecked);

// Puts a new engine into `r` (releasing the previous one): caseless as asked, multi-line, greedy,
// and CR, LF and CRLF as line breaks.
void makeRegExMBS(bool caseless);

}  // namespace nolv::RegEx_MBS
