#pragma once
// macOS virtual key codes and Carbon modifier masks, written out here rather than taken from the
// program's own tables, so that a wrong entry there cannot pass unnoticed.

namespace nolv::testing {

inline constexpr int kF2 = 120;
inline constexpr int kF3 = 99;
inline constexpr int kF5 = 96;
inline constexpr int kF7 = 98;
inline constexpr int kF8 = 100;
inline constexpr int kF13 = 105;
inline constexpr int kF14 = 107;
inline constexpr int kCommand = 256;
inline constexpr int kShift = 512;
inline constexpr int kOption = 2048;
inline constexpr int kControl = 4096;

}  // namespace nolv::testing
