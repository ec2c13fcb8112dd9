/*
 * Fetches ICU's NFC normaliser once, at the first call, and returns that same instance on every
 * later call.
 */
#include "normalization/icu_nfc.h"

#include <string>

#include "platform/framework/exceptions.h"

namespace nolv::UnicodeNormalization {

const icu::Normalizer2& PlainNFC() {
  static const icu::Normalizer2* const nfc = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* instance = icu::Normalizer2::getNFCInstance(status);
    // Throwing here leaves the static uninitialised, so the next call tries to fetch the instance
    // again.
    if (U_FAILURE(status) || instance == nullptr) {
      throw framework::RuntimeException(std::string("Unicode NFC data is missing: ") +
                                        u_errorName(status));
    }
    return instance;
  }();
  return *nfc;
}

}  // namespace nolv::UnicodeNormalization
