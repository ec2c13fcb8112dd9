#include "normalization/ascii_words.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nolv::UnicodeNormalization {
namespace {

// Eight bytes are tested at once, each byte in its own lane of a 64-bit word: a lookup per byte
// would make this scan slower than the normaliser's own pass over ASCII text.
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHigh = 0x8080808080808080ULL;

// For a word whose bytes are all below 0x80: the high bit of each byte that lies in lo ... hi. No
// lane carries into the next, as no sum goes past 0xFF.
constexpr std::uint64_t InRange(std::uint64_t x, std::uint8_t lo, std::uint8_t hi) {
  const std::uint64_t atLeastLo = x + kOnes * (0x80u - lo);
  const std::uint64_t aboveHi = x + kOnes * (0x7Fu - hi);
  return atLeastLo & ~aboveHi & kHigh;
}

// The high bit of each byte that is an ASCII word character or white-space character.
constexpr std::uint64_t WordOrSpaceLanes(std::uint64_t word) {
  const std::uint64_t x = word & ~kHigh;
  const std::uint64_t good = InRange(x | (kOnes * 0x20), 'a', 'z') | InRange(x, '0', '9') |
                             InRange(x, '_', '_') | InRange(x, '\t', '\r') | InRange(x, ' ', ' ');
  return good & ~word;  // a byte of 0x80 or more is never good
}

// Words looked at between two tests of the answer: no branch per word, and a text that fails early
// is still left after a few dozen bytes.
constexpr std::size_t kWordsPerBlock = 8;

std::uint64_t Load(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

bool IsAsciiWordsAndWhiteSpace(std::string_view text) {
  const char* bytes = text.data();
  const std::size_t size = text.size();
  constexpr std::size_t kBlock = kWordsPerBlock * 8;
  std::size_t i = 0;
  for (; i + kBlock <= size; i += kBlock) {
    std::uint64_t all = kHigh;
    for (std::size_t k = 0; k < kBlock; k += 8) all &= WordOrSpaceLanes(Load(bytes + i + k));
    if (all != kHigh) return false;
  }
  for (; i + 8 <= size; i += 8) {
    if (WordOrSpaceLanes(Load(bytes + i)) != kHigh) return false;
  }
  if (i < size) {
    // The last few bytes, in a word padded with a letter.
    char last[8];
    std::memset(last, 'a', sizeof last);
    std::memcpy(last, bytes + i, size - i);
    if (WordOrSpaceLanes(Load(last)) != kHigh) return false;
  }
  return size != 0;
}

}  // namespace nolv::UnicodeNormalization
