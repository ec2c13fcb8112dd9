#include "platform/framework/text.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdlib>
#include <locale.h>

namespace nolv::framework {

const std::string& EndOfLine() {
  static const std::string kEndOfLine = "\n";
  return kEndOfLine;
}

std::size_t LenB(std::string_view text) { return text.size(); }

std::string Left(std::string_view text, std::int64_t n) {
  std::size_t offset = 0;
  for (; n > 0 && offset < text.size(); --n) {
    // U8_FWD_1 steps over one code point, or over a maximal ill-formed subsequence as one unit. ICU
    // indexes with int32_t, so it looks at a window of at most four bytes: texts of any size work.
    const auto window = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - offset, 4));
    std::int32_t step = 0;
    U8_FWD_1(text.data() + offset, step, window);
    offset += static_cast<std::size_t>(step);
  }
  return std::string(text.substr(0, offset));
}

std::string ReplaceAllB(std::string_view text, std::string_view find, std::string_view replacement) {
  if (find.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
    result.append(text.substr(from, at - from));
    result.append(replacement);
    from = at + find.size();
  }
  result.append(text.substr(from));
  return result;
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement) {
  const std::size_t at = find.empty() ? std::string_view::npos : text.find(find);
  if (at == std::string_view::npos) return std::string(text);
  std::string result(text.substr(0, at));
  result.append(replacement);
  result.append(text.substr(at + find.size()));
  return result;
}

std::vector<std::string> SplitB(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, from)) {
    pieces.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  pieces.emplace_back(text.substr(from));
  return pieces;
}

std::string Join(const std::vector<std::string>& texts, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) result.append(separator);
    result.append(texts[i]);
  }
  return result;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the run of digits starting at i.
std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integerEnd = SkipDigits(text, i);
  bool digits = integerEnd > i;
  i = integerEnd;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, i + 1);
    digits = digits || fractionEnd > i + 1;
    i = fractionEnd;
  }
  if (!digits) return 0.0;
  // An exponent counts only when digits follow it: "2e" and "2e+" read as 2.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponentEnd = SkipDigits(text, j);
    if (exponentEnd > j) i = exponentEnd;
  }
  // The number is now known to be plain decimal, so strtod cannot wander into hex, "inf" or "nan";
  // the C locale keeps "." the decimal point whatever locale the desktop toolkit has set.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string number(text.substr(start, i - start));
  return strtod_l(number.c_str(), nullptr, cLocale);
}

std::string Str(std::int64_t value) { return std::to_string(value); }

}  // namespace nolv::framework
