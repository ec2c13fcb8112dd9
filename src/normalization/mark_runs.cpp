#include "normalization/mark_runs.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "normalization/character_kind.h"
#include "normalization/icu_nfc.h"
#include "platform/framework/ascii_scan.h"

namespace nolv::UnicodeNormalization {
namespace {

struct Mark {
  std::uint8_t combiningClass;
  UChar32 c;
};

// Appends the run of non-starters to out as canonical decomposition gives it. A non-starter
// decomposes into non-starters only, so the run stays a run; stable sorting keeps marks of one
// class in the order the text has them, which is what tells apart U+0301 U+0300 from U+0300 U+0301.
void AppendInCanonicalOrder(std::string_view run, std::string& out) {
  const icu::Normalizer2& nfc = PlainNFC();
  std::vector<Mark> marks;
  marks.reserve(run.size() / 2);
  icu::UnicodeString decomposition;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(run.data());
  for (std::size_t i = 0; i < run.size();) {
    UChar32 c;
    U8_NEXT_UNSAFE(bytes, i, c);
    if (!nfc.getDecomposition(c, decomposition)) {
      marks.push_back({nfc.getCombiningClass(c), c});
      continue;
    }
    for (int32_t k = 0; k < decomposition.length(); k += U16_LENGTH(decomposition.char32At(k))) {
      const UChar32 part = decomposition.char32At(k);
      marks.push_back({nfc.getCombiningClass(part), part});
    }
  }
  std::stable_sort(marks.begin(), marks.end(),
                   [](const Mark& a, const Mark& b) { return a.combiningClass < b.combiningClass; });
  for (const Mark& mark : marks) {
    char buffer[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, mark.c);
    out.append(buffer, length);
  }
}

}  // namespace

std::optional<std::string> OrderLongMarkRuns(std::string_view text) {
  // Every non-starter takes two bytes or more: most stretches are too short to hold a long run.
  if (text.size() < 2 * kLongMarkRun) return std::nullopt;
  const CharacterKinds& kinds = Kinds();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t size = text.size();
  std::optional<std::string> ordered;  // made at the first long run
  std::size_t copied = 0;              // text before this offset is in *ordered
  std::size_t runStart = 0;
  std::size_t runLength = 0;  // in characters
  const auto order = [&](std::size_t runEnd) {
    if (!ordered) ordered.emplace().reserve(size);
    ordered->append(text, copied, runStart - copied);
    AppendInCanonicalOrder(text.substr(runStart, runEnd - runStart), *ordered);
    copied = runEnd;
  };
  std::size_t i = 0;
  while (i < size) {
    const std::size_t at = i;
    if (bytes[i] < 0x80) {
      i = framework::SkipAscii(bytes, i, size);
    } else {
      UChar32 c;
      U8_NEXT_UNSAFE(bytes, i, c);
      if (kinds.Of(c) == CharacterKind::kMark) {
        if (runLength++ == 0) runStart = at;
        continue;
      }
    }
    if (runLength >= kLongMarkRun) [[unlikely]] order(at);
    runLength = 0;
  }
  if (runLength >= kLongMarkRun) order(size);
  if (ordered) ordered->append(text, copied);
  return ordered;
}

}  // namespace nolv::UnicodeNormalization
