#pragma once
// An independent reference for safe NFC: ICU's FilteredNormalizer2, which applies NFC over UTF-16
// only to the spans outside the exclusion set, each span by itself.

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <string>

#include "normalization/exclusion_class.h"
#include "normalization/utf8_builder.h"

namespace nolv::testing {

inline std::string FilteredNFC(const std::string& utf8) {
  static const icu::Normalizer2* const filtered = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // Built afresh: a copy of the frozen exclusion set would stay frozen and ignore complement().
    auto* unprotected = new icu::UnicodeSet(0, 0x10FFFF);
    unprotected->removeAll(UnicodeNormalization::ExclusionSet());
    unprotected->freeze();
    return static_cast<icu::Normalizer2*>(new icu::FilteredNormalizer2(*nfc, *unprotected));
  }();
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString normalized =
      filtered->normalize(icu::UnicodeString::fromUTF8(utf8), status);
  EXPECT_TRUE(U_SUCCESS(status));
  std::string out;
  normalized.toUTF8String(out);
  return out;
}

// Where two UTF-8 texts first differ, from the start of that character, with a little context.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  while (i > 0 && i < a.size() && (static_cast<unsigned char>(a[i]) & 0xC0) == 0x80) --i;
  const std::size_t from = i > 12 ? i - 12 : 0;
  return "at byte " + std::to_string(i) + ": " + CodePoints(a.substr(from, 24)) + " vs " +
         CodePoints(b.substr(from, 24));
}

}  // namespace nolv::testing
