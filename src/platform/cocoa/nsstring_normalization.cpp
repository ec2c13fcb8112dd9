/*
 * Runs NSString-style Unicode normalisation on UTF-8 text through ICU. Each of the four public
 * functions passes Normalize the ICU getter for its form and the form's name, which appears only
 * in exception messages. Normalize copies empty or invalid text unchanged; otherwise it streams
 * ICU's UTF-8 output into a new string.
 */
#include "platform/cocoa/nsstring_normalization.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <climits>

#include "platform/framework/exceptions.h"
#include "platform/framework/utf8.h"

namespace nolv::cocoa {
namespace {

using Getter = const icu::Normalizer2* (*)(UErrorCode&);

std::string Normalize(std::string_view text, Getter getter, const char* form) {
  // Checked before any ICU data is loaded, so empty or invalid text never needs it and never
  // throws.
  if (text.empty() || !framework::IsValidUTF8(text)) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = getter(status);
  // A failed status or a null instance means the data for this form could not be loaded; the error
  // name goes into the message.
  if (U_FAILURE(status) || normalizer == nullptr) {
    throw framework::RuntimeException(std::string("Unicode normalisation data for ") + form +
                                      " is missing: " + u_errorName(status));
  }
  // ICU takes int32_t lengths; texts past 2 GiB cannot be normalised in one piece.
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw framework::OutOfBoundsException("Text too long to normalise: " + std::to_string(text.size()) +
                                          " bytes.");
  }
  std::string result;
  // A hint only: NFD can lengthen text, e.g. U+00E9 (2 bytes) becomes e plus U+0301 (3 bytes), and
  // the sink grows as needed.
  result.reserve(text.size());
  icu::StringByteSink<std::string> sink(&result);
  // Options 0 and a null Edits pointer ask for the full normalised text with no record of edits.
  normalizer->normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink,
                            nullptr, status);
  if (U_FAILURE(status)) {
    throw framework::RuntimeException(std::string("Unicode normalisation to ") + form + " failed: " +
                                      u_errorName(status));
  }
  return result;
}

}  // namespace

std::string decomposedStringWithCanonicalMapping(std::string_view text) {
  return Normalize(text, &icu::Normalizer2::getNFDInstance, "NFD");
}

std::string decomposedStringWithCompatibilityMapping(std::string_view text) {
  return Normalize(text, &icu::Normalizer2::getNFKDInstance, "NFKD");
}

std::string precomposedStringWithCanonicalMapping(std::string_view text) {
  return Normalize(text, &icu::Normalizer2::getNFCInstance, "NFC");
}

std::string precomposedStringWithCompatibilityMapping(std::string_view text) {
  return Normalize(text, &icu::Normalizer2::getNFKCInstance, "NFKC");
}

}  // namespace nolv::cocoa
