#include "normalization/character_kind.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uniset.h>

#include <string>

#include "normalization/exclusion_class.h"
#include "platform/framework/exceptions.h"

namespace nolv::UnicodeNormalization {
namespace {

// The code points that have the value of an ICU property. The properties come from the same data
// as ICU's NFC instance, so the table can never call a character stable that the normaliser would
// change.
icu::UnicodeSet WithProperty(UProperty property, int32_t value) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeSet set;
  set.applyIntPropertyValue(property, value, status);
  if (U_FAILURE(status)) {
    throw framework::RuntimeException(std::string("Unicode normalisation properties are missing: ") +
                                      u_errorName(status));
  }
  return set;
}

icu::UnicodeSet StableCharacters() {
  icu::UnicodeSet stable = WithProperty(UCHAR_NFC_QUICK_CHECK, UNORM_YES);
  stable.retainAll(WithProperty(UCHAR_CANONICAL_COMBINING_CLASS, 0));
  stable.removeAll(ExclusionSet());
  return stable;
}

icu::UnicodeSet NonStarters() {
  return WithProperty(UCHAR_CANONICAL_COMBINING_CLASS, 0).complement();
}

}  // namespace

CharacterKinds::CharacterKinds() {
  // Unsure everywhere first, then the stable characters and the marks, then the protected ones on
  // top: a protected non-starter (U+0340, U+0344) ends a stretch like any protected character.
  bits_.fill(0xAAAAAAAAAAAAAAAAULL);
  const auto mark = [this](const icu::UnicodeSet& set, CharacterKind kind) {
    for (int32_t r = 0; r < set.getRangeCount(); ++r) {
      for (UChar32 c = set.getRangeStart(r); c <= set.getRangeEnd(r) && c < kTableEnd; ++c) {
        const auto index = static_cast<std::uint32_t>(c);
        const unsigned shift = (index & 31) * 2;
        bits_[index >> 5] = (bits_[index >> 5] & ~(std::uint64_t{3} << shift)) |
                            (std::uint64_t{static_cast<std::uint8_t>(kind)} << shift);
      }
    }
  };
  mark(StableCharacters(), CharacterKind::kStable);
  mark(NonStarters(), CharacterKind::kMark);
  mark(ExclusionSet(), CharacterKind::kProtected);
}

const CharacterKinds& Kinds() {
  static const CharacterKinds kinds;
  return kinds;
}

}  // namespace nolv::UnicodeNormalization
