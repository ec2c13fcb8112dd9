#pragma once
// ICU's NFC normaliser, shared by the safe-NFC scan and the ordering of long mark runs.

#include <unicode/normalizer2.h>

namespace nolv::UnicodeNormalization {

// The instance is ICU's own, for the life of the process. Besides NFC itself it gives each code
// point's full canonical decomposition (getDecomposition, as NFD would) and its canonical combining
// class. Raises RuntimeException when ICU's normalisation data is missing.
const icu::Normalizer2& PlainNFC();

}  // namespace nolv::UnicodeNormalization
