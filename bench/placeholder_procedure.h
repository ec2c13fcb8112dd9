#pragma once
// A copy of the tests' reference for safe NFC (kept under bench/ so the benchmark needs nothing from
// tests/), following the placeholder procedure step by step:
// take out every distinct protected character in turn (leftmost first) and put a fresh UUID in its
// place, normalise, then put the characters back, last replaced first. Each pass rescans and rewrites
// the whole text, so it costs one pass per distinct protected character: slow by design, and only
// for checking the real normaliser on generated text.
//
// The normalising step keeps every placeholder whole: the text is cut at the placeholders and each
// piece is brought to NFC by itself, so a combining mark after a placeholder can never compose with
// the placeholder's last hex digit.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "normalization/unicode_normalization.h"
#include "platform/framework/text.h"

namespace nolv::bench {

inline std::string NormalizeAroundPlaceholders(const std::string& text,
                                               const std::vector<std::string>& placeholders) {
  std::vector<std::pair<std::size_t, std::size_t>> cuts;  // (position, length) of each placeholder
  for (const auto& placeholder : placeholders) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + placeholder.size())) {
      cuts.emplace_back(at, placeholder.size());
    }
  }
  std::sort(cuts.begin(), cuts.end());
  std::string result;
  std::size_t from = 0;
  for (const auto& [at, length] : cuts) {
    result += UnicodeNormalization::NFC(std::string_view(text).substr(from, at - from));
    result.append(text, at, length);
    from = at + length;
  }
  result += UnicodeNormalization::NFC(std::string_view(text).substr(from));
  return result;
}

inline std::string PlaceholderProcedure(std::string_view text) {
  if (framework::LenB(text) == 0) return {};
  if (UnicodeNormalization::Mach_TreatAsOneLIne(text, R"(^[\w\s]+$)", 0, true)) {
    return std::string(text);
  }
  std::string working(text);
  std::vector<std::string> found, placeholders;
  for (;;) {
    const std::string m =
        UnicodeNormalization::MachStr(working, UnicodeNormalization::ExclusionClass(), 0, true);
    if (m.empty()) break;
    const std::string p = UnicodeNormalization::GetUUID();
    working = framework::ReplaceAllB(working, m, p);
    found.push_back(m);
    placeholders.push_back(p);
  }
  working = NormalizeAroundPlaceholders(working, placeholders);
  for (std::size_t i = found.size(); i-- > 0;) {
    working = framework::ReplaceAllB(working, placeholders[i], found[i]);
  }
  return working;
}

}  // namespace nolv::bench
