// Safe NFC on arbitrary bytes: never crashes; valid UTF-8 in gives valid UTF-8 out, with the same
// protected characters in the same order, and a second pass changes nothing; anything else comes
// back byte for byte.

#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "normalization/unicode_normalization.h"
#include "platform/framework/utf8.h"

namespace {

icu::UnicodeString ProtectedOnly(std::string_view utf8) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  const icu::UnicodeSet& protectedSet = nolv::UnicodeNormalization::ExclusionSet();
  icu::UnicodeString kept;
  for (int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i))) {
    if (protectedSet.contains(text.char32At(i))) kept.append(text.char32At(i));
  }
  return kept;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string output = nolv::UnicodeNormalization::NFC_Safety(input);
  if (!nolv::framework::IsValidUTF8(input)) {
    Check(output == input);
    return 0;
  }
  Check(nolv::framework::IsValidUTF8(output));
  Check(ProtectedOnly(input) == ProtectedOnly(output));
  Check(nolv::UnicodeNormalization::NFC_Safety(output) == output);
  return 0;
}
