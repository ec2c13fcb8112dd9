#include "hotkey/regex_mbs.h"

#include <string>

#include "platform/framework/msgbox.h"
#include "platform/framework/runtime.h"
#include "platform/framework/text.h"

namespace nolv::RegEx_MBS {

std::shared_ptr<plugins::RegExMBS> r;

namespace {
// Back to program start between launches in one process.
[[maybe_unused]] const bool kReset = (framework::AddFinalizer([] { r.reset(); }), true);
}  // namespace

bool RegExMBS_Match(std::string_view text, std::string_view pattern, bool caseless, Subject subject) {
  if (framework::LenB(text) == 0 || framework::LenB(pattern) == 0) return false;
  makeRegExMBS(caseless);
  // Held locally: the message box below runs a modal loop, in which another test may replace `r`.
  const auto engine = r;
  if (!engine->Compile(pattern)) {
    framework::MsgBox("RegEx Error: " + framework::EndOfLine() + engine->ErrorMessage());
    return false;
  }
  engine->ExecuteOptionNoUTF8Check = subject == Subject::ValidUTF8;
  return engine->Execute(text, 0) > 0;
}

void makeRegExMBS(bool caseless) {
  r.reset();
  r = std::make_shared<plugins::RegExMBS>(0);
  r->CompileOptionCaseLess = caseless;
  r->CompileOptionMultiline = true;
  r->CompileOptionUngreedy = false;
  r->CompileOptionNewLineAnyCRLF = true;
}

}  // namespace nolv::RegEx_MBS
