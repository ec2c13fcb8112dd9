#pragma once
// The exclusion class: the characters that safe NFC leaves exactly as they are.
//
// It holds every code point that NFC replaces even when it stands alone (Full_Composition_Exclusion:
// singletons such as U+212B ANGSTROM SIGN, composition exclusions such as U+0958, non-starter
// decompositions such as U+0344) and every code point of the two CJK compatibility ideograph blocks,
// U+F900..U+FAFF and U+2F800..U+2FA1F, assigned or not: 1174 code points. The same class serves in
// two shapes: as a regular-expression bracket expression, and as a frozen set (with a table lookup,
// IsProtected, for the normaliser's scan).

#include <unicode/uniset.h>

#include <string>

namespace nolv::UnicodeNormalization {

// The class as one bracket expression of 75 items, each a code point or a range written as \x{hhhh}
// escapes with upper-case hex digits. Usable with RegEx (case-sensitive) and RegExMBS.
const std::string& ExclusionClass();

// The same code points as a frozen ICU set, built from the bracket expression above.
const icu::UnicodeSet& ExclusionSet();

// Whether a code point belongs to the class: a table lookup for the BMP, ranges above it.
bool IsProtected(UChar32 c);

// The lowest member. No byte below the UTF-8 lead byte of this code point can start a member, so a
// scan for protected characters passes over ASCII and most Latin text without decoding it.
inline constexpr UChar32 kFirstProtected = 0x0340;
inline constexpr unsigned char kFirstProtectedLeadByte = 0xCD;

}  // namespace nolv::UnicodeNormalization
