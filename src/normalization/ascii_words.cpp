#include "normalization/ascii_words.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nolv::UnicodeNormalization {
namespace {

constexpr std::array<std::uint8_t, 256> kWordOrSpace = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = 1;
  for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = 1;
  for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = 1;
  table['_'] = 1;
  for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'}) table[static_cast<std::uint8_t>(c)] = 1;
  return table;
}();

// Bytes looked at between two tests of the answer: no branch per byte, and a text that fails early
// is still left after a few dozen bytes.
constexpr std::size_t kBlock = 64;

}  // namespace

bool IsAsciiWordsAndWhiteSpace(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  for (; i + kBlock <= size; i += kBlock) {
    std::uint8_t all = 1;
    for (std::size_t k = 0; k < kBlock; ++k) all &= kWordOrSpace[bytes[i + k]];
    if (all == 0) return false;
  }
  for (; i < size; ++i) {
    if (kWordOrSpace[bytes[i]] == 0) return false;
  }
  return size != 0;
}

}  // namespace nolv::UnicodeNormalization
