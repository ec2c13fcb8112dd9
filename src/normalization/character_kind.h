#pragma once
// What the safe-NFC scan needs to know of each code point, in one lookup: whether it is protected,
// whether a stretch made of it and its like is certainly in NFC already, or whether the stretch that
// holds it has to go through the normaliser, and if so whether it is a combining mark (non-starter).
//
// Most stretches of real text (kana and ideographs, Latin in NFC, punctuation) need no change at
// all, and ICU's per-call cost dominates when protected characters are dense; knowing which stretches
// cannot change lets the scan copy them and call ICU only where NFC may change something.

#include <unicode/umachine.h>

#include <array>
#include <cstdint>

namespace nolv::UnicodeNormalization {

enum class CharacterKind : std::uint8_t {
  // NFC quick check Yes and canonical combining class 0, not protected. A text made only of such
  // characters passes the NFC quick check with Yes: it is in NFC, so NFC leaves it as it is.
  kStable = 0,
  // A member of the exclusion class: it ends one stretch and starts the next.
  kProtected = 1,
  // Anything else (a character that composes with the one before it or that decomposes): the
  // stretch holding it goes through the normaliser.
  kUnsure = 2,
  // A non-starter (canonical combining class other than 0), not protected: unsure as well, and a
  // long run of them is put in canonical order before the normaliser sees it (mark_runs.h).
  kMark = 3,
};

// Whether the stretch that holds a character of this kind has to go through the normaliser.
inline bool NeedsNormalizer(CharacterKind kind) { return kind >= CharacterKind::kUnsure; }

// Two bits per code point from U+0000 to U+2FFFF, where nearly all text lies; every protected code
// point lies there too. Built once from ICU's own normalisation data and the exclusion set.
class CharacterKinds {
 public:
  static constexpr UChar32 kTableEnd = 0x30000;

  CharacterKind Of(UChar32 c) const {
    if (c >= kTableEnd) return CharacterKind::kUnsure;
    const auto index = static_cast<std::uint32_t>(c);
    return static_cast<CharacterKind>((bits_[index >> 5] >> ((index & 31) * 2)) & 3);
  }

 private:
  friend const CharacterKinds& Kinds();
  CharacterKinds();

  std::array<std::uint64_t, kTableEnd / 32> bits_{};
};

// The table, built at first use and shared for the life of the process (read-only after that).
const CharacterKinds& Kinds();

}  // namespace nolv::UnicodeNormalization
