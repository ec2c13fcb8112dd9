#pragma once
// A long text for the tests that must not trip the regular-expression engine's limits.

#include <string>

namespace nolv::testing {

// ASCII words and line ends, 12 MB: more bytes than the engine's default match limit has steps.
inline std::string LongWords() {
  std::string text;
  text.reserve((12u << 20) + 64);
  while (text.size() < (12u << 20)) text += "The quick brown fox\njumps over the_lazy dog 0123 ";
  return text;
}

}  // namespace nolv::testing
