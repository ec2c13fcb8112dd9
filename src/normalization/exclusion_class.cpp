#include "normalization/exclusion_class.h"

#include <unicode/unistr.h>

#include <array>
#include <cstdint>

#include "platform/framework/exceptions.h"

namespace nolv::UnicodeNormalization {
namespace {

icu::UnicodeSet* BuildExclusionSet() {
  // ICU's set syntax reads the same \x{...} escapes as the regular-expression engine, so the set is
  // made from the very text the searches use and the two shapes cannot drift apart.
  UErrorCode status = U_ZERO_ERROR;
  auto* set = new icu::UnicodeSet(icu::UnicodeString::fromUTF8(ExclusionClass()), status);
  if (U_FAILURE(status)) {
    delete set;
    throw framework::RuntimeException(std::string("The exclusion class does not parse: ") +
                                      u_errorName(status));
  }
  set->freeze();
  return set;
}

}  // namespace

const std::string& ExclusionClass() {
  static const std::string kClass =
      "["
      R"(\x{0340}\x{0341}\x{0343}\x{0344}\x{0374}\x{037E}\x{0387}\x{0958}-\x{095F})"
      R"(\x{09DC}\x{09DD}\x{09DF}\x{0A33}\x{0A36}\x{0A59}-\x{0A5B}\x{0A5E}\x{0B5C})"
      R"(\x{0B5D}\x{0F43}\x{0F4D}\x{0F52}\x{0F57}\x{0F5C}\x{0F69}\x{0F73}\x{0F75}\x{0F76})"
      R"(\x{0F78}\x{0F81}\x{0F93}\x{0F9D}\x{0FA2}\x{0FA7}\x{0FAC}\x{0FB9}\x{1F71}\x{1F73})"
      R"(\x{1F75}\x{1F77}\x{1F79}\x{1F7B}\x{1F7D}\x{1FBB}\x{1FBE}\x{1FC9}\x{1FCB}\x{1FD3})"
      R"(\x{1FDB}\x{1FE3}\x{1FEB}\x{1FEE}\x{1FEF}\x{1FF9}\x{1FFB}\x{1FFD}\x{2000}\x{2001})"
      R"(\x{2126}\x{212A}\x{212B}\x{2329}\x{232A}\x{2ADC}\x{F900}-\x{FAFF}\x{FB1D})"
      R"(\x{FB1F}\x{FB2A}-\x{FB36}\x{FB38}-\x{FB3C}\x{FB3E}\x{FB40}-\x{FB41}\x{FB43})"
      R"(\x{FB44}\x{FB46}-\x{FB4E}\x{1D15E}-\x{1D164}\x{1D1BB}-\x{1D1C0})"
      R"(\x{2F800}-\x{2FA1F})"
      "]";
  return kClass;
}

const icu::UnicodeSet& ExclusionSet() {
  // Built once and kept for the life of the process; frozen sets are safe to share.
  static const icu::UnicodeSet* const set = BuildExclusionSet();
  return *set;
}

namespace {

// One bit per BMP code point: 8 KiB, built once from the set.
struct BmpTable {
  std::array<std::uint64_t, 0x10000 / 64> bits{};
  BmpTable() {
    const icu::UnicodeSet& set = ExclusionSet();
    for (int32_t r = 0; r < set.getRangeCount(); ++r) {
      for (UChar32 c = set.getRangeStart(r); c <= set.getRangeEnd(r) && c <= 0xFFFF; ++c) {
        bits[static_cast<std::size_t>(c) >> 6] |= std::uint64_t{1} << (c & 63);
      }
    }
  }
};

}  // namespace

bool IsProtected(UChar32 c) {
  if (c < kFirstProtected) return false;
  if (c <= 0xFFFF) {
    static const BmpTable table;
    return (table.bits[static_cast<std::size_t>(c) >> 6] >> (c & 63)) & 1;
  }
  return (c >= 0x1D15E && c <= 0x1D1C0) ? ExclusionSet().contains(c) : (c >= 0x2F800 && c <= 0x2FA1F);
}

}  // namespace nolv::UnicodeNormalization
