#include "normalization/protected_nfc.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <climits>

#include "normalization/exclusion_class.h"
#include "platform/framework/exceptions.h"

namespace nolv::UnicodeNormalization {
namespace {

// NFC filtered by the complement of the exclusion class. ICU spans the text into runs inside and
// outside the filter and normalises each inside run on its own, which is exactly "NFC between
// protected characters": a combining mark after a protected character starts a new run and so can
// neither compose with nor be reordered across it. One span pass plus NFC: linear in the text.
const icu::FilteredNormalizer2& SafeNFC() {
  static const icu::FilteredNormalizer2* const normalizer = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || nfc == nullptr) {
      throw framework::RuntimeException(std::string("Unicode NFC data is missing: ") +
                                        u_errorName(status));
    }
    return new icu::FilteredNormalizer2(*nfc, NormalizableSet());
  }();
  return *normalizer;
}

}  // namespace

std::string NormalizeBetweenProtected(std::string_view validUtf8) {
  if (validUtf8.empty()) return {};
  if (validUtf8.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw framework::OutOfBoundsException("Text too long to normalise: " +
                                          std::to_string(validUtf8.size()) + " bytes.");
  }
  std::string result;
  result.reserve(validUtf8.size());
  icu::StringByteSink<std::string> sink(&result);
  UErrorCode status = U_ZERO_ERROR;
  SafeNFC().normalizeUTF8(
      0, icu::StringPiece(validUtf8.data(), static_cast<int32_t>(validUtf8.size())), sink, nullptr,
      status);
  if (U_FAILURE(status)) {
    throw framework::RuntimeException(std::string("Unicode normalisation failed: ") +
                                      u_errorName(status));
  }
  return result;
}

}  // namespace nolv::UnicodeNormalization
