#pragma once
// The four NSString normalisation methods, on UTF-8 text (ICU Normalizer2, linear in the text).
// Text that is not valid UTF-8 comes back unchanged, byte for byte: nothing is replaced or lost.

#include <string>
#include <string_view>

namespace nolv::cocoa {

// NFD: canonical decomposition.
std::string decomposedStringWithCanonicalMapping(std::string_view text);
// NFKD: compatibility decomposition.
std::string decomposedStringWithCompatibilityMapping(std::string_view text);
// NFC: canonical decomposition, then canonical composition.
std::string precomposedStringWithCanonicalMapping(std::string_view text);
// NFKC: compatibility decomposition, then canonical composition.
std::string precomposedStringWithCompatibilityMapping(std::string_view text);

}  // namespace nolv::cocoa
