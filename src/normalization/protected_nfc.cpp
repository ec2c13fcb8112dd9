#include "normalization/protected_nfc.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/utf.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "normalization/character_kind.h"
#include "normalization/exclusion_class.h"
#include "normalization/icu_nfc.h"
#include "normalization/mark_runs.h"
#include "platform/framework/ascii_scan.h"
#include "platform/framework/exceptions.h"

namespace nolv::UnicodeNormalization {
namespace {

// The code point of the sequence at bytes[0], a byte of 0x80 or more, and its length in bytes; a
// negative value when the sequence is not well-formed UTF-8: a stray continuation byte, an overlong
// form, a surrogate, a value past U+10FFFF, or a sequence cut short by the end of the text.
UChar32 DecodeMultiByte(const std::uint8_t* bytes, std::size_t available, std::size_t& length) {
  const auto lead = static_cast<UChar32>(bytes[0]);
  const auto continues = [bytes](std::size_t k) { return (bytes[k] & 0xC0) == 0x80; };
  const auto tail = [bytes](std::size_t k) { return static_cast<UChar32>(bytes[k] & 0x3F); };
  if (lead < 0xE0) {
    if (lead < 0xC2 || available < 2 || !continues(1)) return -1;
    length = 2;
    return ((lead & 0x1F) << 6) | tail(1);
  }
  if (lead < 0xF0) {
    if (available < 3 || !continues(1) || !continues(2)) return -1;
    const UChar32 c = ((lead & 0x0F) << 12) | (tail(1) << 6) | tail(2);
    if (c < 0x800 || U_IS_SURROGATE(c)) return -1;
    length = 3;
    return c;
  }
  if (lead > 0xF4 || available < 4 || !continues(1) || !continues(2) || !continues(3)) return -1;
  const UChar32 c = ((lead & 0x07) << 18) | (tail(1) << 12) | (tail(2) << 6) | tail(3);
  if (c < 0x10000 || c > 0x10FFFF) return -1;
  length = 4;
  return c;
}

// The output under construction. Text that NFC leaves as it is, protected characters included, is
// not copied as it is scanned but marked as pending and copied in one piece when a stretch that may
// change (or the end) is reached, so dense protected characters cost no call per character.
class Output {
 public:
  explicit Output(std::string_view text) : text_(text), sink_(&result_) {
    result_.reserve(text.size());
  }

  // The stretch [from, to) goes through NFC; everything before it is taken as it is. Long runs of
  // combining marks reach ICU in canonical order, or its reordering would cost quadratic time.
  void Normalize(std::size_t from, std::size_t to) {
    result_.append(text_.data() + copied_, from - copied_);
    std::string_view stretch = text_.substr(from, to - from);
    const std::optional<std::string> ordered = OrderLongMarkRuns(stretch);
    if (ordered) stretch = *ordered;
    UErrorCode status = U_ZERO_ERROR;
    PlainNFC().normalizeUTF8(0, icu::StringPiece(stretch.data(), static_cast<int32_t>(stretch.size())),
                             sink_, nullptr, status);
    if (U_FAILURE(status)) {
      throw framework::RuntimeException(std::string("Unicode normalisation failed: ") +
                                        u_errorName(status));
    }
    copied_ = to;
  }

  std::string Finish() && {
    result_.append(text_.data() + copied_, text_.size() - copied_);
    return std::move(result_);
  }

 private:
  std::string_view text_;
  std::string result_;
  icu::StringByteSink<std::string> sink_;
  std::size_t copied_ = 0;  // text_ before this offset is in result_
};

// The next protected character at or after from: where it starts and its length in bytes; at the
// end of the text, the text's size and 0. Nothing when a sequence before it is not well-formed.
struct Found {
  std::size_t at;
  std::size_t length;
};

std::optional<Found> NextProtected(const std::uint8_t* bytes, std::size_t from, std::size_t size,
                                   const CharacterKinds& kinds) {
  std::size_t i = from;
  while (i < size) {
    if (bytes[i] < 0x80) {
      i = framework::SkipAscii(bytes, i, size);
      continue;
    }
    if (bytes[i] < kFirstProtectedLeadByte) {
      // A two-byte sequence below the first protected code point (Latin letters, the common
      // combining marks): only its form needs checking.
      if (bytes[i] < 0xC2 || i + 1 >= size || (bytes[i + 1] & 0xC0) != 0x80) return std::nullopt;
      i += 2;
      continue;
    }
    std::size_t length = 0;
    const UChar32 c = DecodeMultiByte(bytes + i, size - i, length);
    if (c < 0) return std::nullopt;
    if (kinds.Of(c) == CharacterKind::kProtected) return Found{i, length};
    i += length;
  }
  return Found{size, 0};
}

}  // namespace

// Each stretch between protected characters goes through NFC on its own and the protected
// characters are copied between them, so a combining mark after a protected character starts a new
// stretch and can neither compose with it nor be reordered across it. A stretch whose characters
// all pass NFC's quick check as stable starters is in NFC already and is copied without calling ICU.
// One scan, which also checks the UTF-8, plus NFC of the stretches that may change (with their long
// runs of marks sorted first): linear, or n log n in the length of the longest run of marks.
std::optional<std::string> NormalizeBetweenProtected(std::string_view text) {
  if (text.empty()) return std::string();
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw framework::OutOfBoundsException("Text too long to normalise: " +
                                          std::to_string(text.size()) + " bytes.");
  }
  const CharacterKinds& kinds = Kinds();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t size = text.size();
  Output output(text);
  std::size_t stretch = 0;  // where the current stretch begins
  std::size_t i = 0;
  while (i < size) {
    // A branch first: the offset SkipAscii gives depends on the bytes it reads, and waiting for it
    // at every character would cost more than the scan itself in text without ASCII.
    if (bytes[i] < 0x80) {
      i = framework::SkipAscii(bytes, i, size);
      continue;
    }
    std::size_t length = 0;
    const UChar32 c = DecodeMultiByte(bytes + i, size - i, length);
    if (c < 0) return std::nullopt;
    const CharacterKind kind = kinds.Of(c);
    i += length;
    if (NeedsNormalizer(kind)) [[unlikely]] {
      // NFC may change this stretch: find its end and normalise it whole.
      const std::optional<Found> end = NextProtected(bytes, i, size, kinds);
      if (!end) return std::nullopt;
      output.Normalize(stretch, end->at);
      i = stretch = end->at + end->length;
    } else {
      // Stable and protected characters alternate at random in some text (CJK compatibility
      // ideographs among kana), so the kind selects a value here rather than a branch.
      stretch = kind == CharacterKind::kProtected ? i : stretch;
    }
  }
  return std::move(output).Finish();
}

}  // namespace nolv::UnicodeNormalization
