#pragma once
// Long runs of combining marks in canonical order before ICU's NFC sees them.
//
// ICU brings the marks after a starter into canonical order by inserting each one into place as it
// reads it, which costs time in proportion to the square of a run's length when the run is out of
// order: "a" followed by (U+0301 U+0316) x 250,000 keeps it busy for more than a minute. A run that
// arrives in order is only appended to. NFC depends on a text only through its canonical
// decomposition, which decomposes every character and stably sorts each run of non-starters by
// combining class; a run handed over decomposed and sorted that way therefore gives the same NFC.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nolv::UnicodeNormalization {

// Runs shorter than this go to ICU as they are: its insertions cost little there.
inline constexpr std::size_t kLongMarkRun = 32;

// For well-formed UTF-8 without protected characters that holds a run of at least kLongMarkRun
// non-starters: the text with each such run decomposed character by character and stably sorted by
// combining class, everything else as it was. Nothing when it holds no such run.
std::optional<std::string> OrderLongMarkRuns(std::string_view text);

}  // namespace nolv::UnicodeNormalization
