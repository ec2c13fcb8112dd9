#include "normalization/protected_nfc.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/utf8.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "normalization/exclusion_class.h"
#include "platform/framework/exceptions.h"

namespace nolv::UnicodeNormalization {
namespace {

const icu::Normalizer2& PlainNFC() {
  static const icu::Normalizer2* const nfc = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* instance = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || instance == nullptr) {
      throw framework::RuntimeException(std::string("Unicode NFC data is missing: ") +
                                        u_errorName(status));
    }
    return instance;
  }();
  return *nfc;
}

struct Found {
  std::size_t at;      // byte offset of the protected character, or the text's size when none
  std::size_t length;  // its length in bytes
};

// The next protected character at or after from. The text is valid UTF-8, so a lead byte tells the
// length; only lead bytes from that of U+0340 upwards are decoded at all, and ASCII is passed over
// eight bytes at a time.
Found NextProtected(std::string_view text, std::size_t from) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = from;
  while (i < size) {
    while (i + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, sizeof word);
      if ((word & 0x8080808080808080ULL) != 0) break;
      i += 8;
    }
    if (i >= size) break;
    const std::uint8_t lead = bytes[i];
    if (lead < kFirstProtectedLeadByte) {
      ++i;
      continue;
    }
    UChar32 c;
    std::int32_t offset = 0;
    U8_NEXT_UNSAFE(bytes + i, offset, c);
    const auto length = static_cast<std::size_t>(offset);
    if (IsProtected(c)) return {i, length};
    i += length;
  }
  return {size, 0};
}

void NormalizeStretch(std::string_view stretch, icu::ByteSink& sink) {
  if (stretch.empty()) return;
  UErrorCode status = U_ZERO_ERROR;
  PlainNFC().normalizeUTF8(0, icu::StringPiece(stretch.data(), static_cast<int32_t>(stretch.size())),
                           sink, nullptr, status);
  if (U_FAILURE(status)) {
    throw framework::RuntimeException(std::string("Unicode normalisation failed: ") +
                                      u_errorName(status));
  }
}

}  // namespace

// Each stretch between protected characters goes through NFC on its own and the protected
// characters are copied between them, so a combining mark after a protected character starts a new
// stretch and can neither compose with it nor be reordered across it. One scan plus NFC: linear.
std::string NormalizeBetweenProtected(std::string_view validUtf8) {
  if (validUtf8.empty()) return {};
  if (validUtf8.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw framework::OutOfBoundsException("Text too long to normalise: " +
                                          std::to_string(validUtf8.size()) + " bytes.");
  }
  std::string result;
  result.reserve(validUtf8.size());
  icu::StringByteSink<std::string> sink(&result);
  std::size_t from = 0;
  while (from < validUtf8.size()) {
    const Found next = NextProtected(validUtf8, from);
    NormalizeStretch(validUtf8.substr(from, next.at - from), sink);
    if (next.length == 0) break;
    result.append(validUtf8.substr(next.at, next.length));
    from = next.at + next.length;
  }
  return result;
}

}  // namespace nolv::UnicodeNormalization
