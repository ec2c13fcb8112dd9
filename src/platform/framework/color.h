#pragma once
// The framework's colour: red, green, blue and alpha, 0 to 255 each. Alpha 0 is fully opaque, as the
// framework counts it.

#include <cstdint>

namespace nolv::framework {

struct Color {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Alpha = 0;

  bool operator==(const Color&) const = default;
};

// A colour from its four components; values outside 0..255 are clamped into that range.
constexpr Color RGB(int red, int green, int blue, int alpha = 0) {
  auto clamp = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return Color{clamp(red), clamp(green), clamp(blue), clamp(alpha)};
}

}  // namespace nolv::framework
