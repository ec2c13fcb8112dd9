#pragma once
// The options of a framework RegEx, with the defaults of a Perl-style framework class.

namespace nolv::framework {

struct RegExOptions {
  // False (the default): letters match regardless of case.
  bool CaseSensitive = false;
  // False (the default): ^ and $ also match at every line break (CR, LF or CRLF) inside the target.
  // True: ^ and $ match only at the start and the end of the whole target.
  bool TreatTargetAsOneLine = false;
};

}  // namespace nolv::framework
