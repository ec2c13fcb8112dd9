#pragma once
// Passing over ASCII quickly: most clipboard text is mostly ASCII, and no ASCII byte is protected,
// needs normalising or can be part of a longer UTF-8 sequence.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace nolv::framework {

// The offset of the first byte of 0x80 or more at or after from, or size when there is none,
// reading eight bytes at a time.
inline std::size_t SkipAscii(const std::uint8_t* bytes, std::size_t from, std::size_t size) {
  static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
  std::size_t i = from;
  while (i + 8 <= size) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    const std::uint64_t high = word & 0x8080808080808080ULL;
    if (high != 0) return i + static_cast<std::size_t>(std::countr_zero(high) / 8);
    i += 8;
  }
  while (i < size && bytes[i] < 0x80) ++i;
  return i;
}

inline bool IsAscii(std::string_view text) {
  return SkipAscii(reinterpret_cast<const std::uint8_t*>(text.data()), 0, text.size()) == text.size();
}

}  // namespace nolv::framework
