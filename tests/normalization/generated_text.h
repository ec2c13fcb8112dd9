#pragma once
// Generated test text rich in protected characters: every member of the exclusion class, each
// followed by zero to three combining marks, mixed with ordinary text that NFC does change.

#include <unicode/uniset.h>

#include <random>
#include <string>
#include <vector>

#include "normalization/exclusion_class.h"
#include "normalization/utf8_builder.h"

namespace nolv::testing {

inline std::string GenerateProtectedText(unsigned seed, int rounds = 1) {
  std::mt19937 random(seed);
  const icu::UnicodeSet& protectedSet = UnicodeNormalization::ExclusionSet();
  // Marks that compose with ASCII letters and hex digits (U+0301, U+0307), that reorder (U+0323,
  // U+0327), that are themselves protected (U+0340, U+0344) or block nothing (U+0334).
  const std::vector<char32_t> marks = {0x301, 0x307, 0x323, 0x327, 0x308, 0x30A, 0x334, 0x340, 0x344};
  const std::vector<std::string> ordinary = {
      "a", "A", "E", "F", "K", "e\xCC\x81", "o\xCC\x88\xCC\xA3", " ", "\n", "x.y",
      "\xE1\x84\x80\xE1\x85\xA1",   // Hangul jamo, compose to U+AC00
      "\xE3\x81\x8B\xE3\x82\x99",   // か + voiced mark, compose to が
      "\xE1\xBB\x87",               // ệ
      "\xCE\xB1\xCC\x81",           // α + acute
  };
  std::string text;
  for (int round = 0; round < rounds; ++round) {
    for (int32_t r = 0; r < protectedSet.getRangeCount(); ++r) {
      for (UChar32 c = protectedSet.getRangeStart(r); c <= protectedSet.getRangeEnd(r); ++c) {
        text += ordinary[random() % ordinary.size()];
        text = Append(std::move(text), static_cast<char32_t>(c));
        for (unsigned k = random() % 4; k > 0; --k) {
          text = Append(std::move(text), marks[random() % marks.size()]);
        }
      }
    }
  }
  return text;
}

}  // namespace nolv::testing
