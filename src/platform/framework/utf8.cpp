#include "platform/framework/utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "platform/framework/ascii_scan.h"

namespace nolv::framework {

bool IsValidUTF8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    // Clipboard text is mostly ASCII: pass over it eight bytes at a time.
    i = SkipAscii(bytes, i, size);
    if (i >= size) break;
    // U8_NEXT reads one code point and answers a negative value for every ill-formed sequence.
    // ICU indexes with int32_t, so read from a window that always fits.
    const std::size_t window = std::min<std::size_t>(size - i, 4);
    std::int32_t offset = 0;
    UChar32 c;
    U8_NEXT(bytes + i, offset, static_cast<std::int32_t>(window), c);
    if (c < 0) return false;
    i += static_cast<std::size_t>(offset);
  }
  return true;
}

}  // namespace nolv::framework
