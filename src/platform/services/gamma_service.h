#pragma once

namespace nolv::platform {

struct GammaColor {
  int red = 0, green = 0, blue = 0, alpha = 0;
};

// Display gamma.
class GammaService {
 public:
  virtual ~GammaService() = default;
  // Whether display number `display` exists (0 is the main display).
  virtual bool HasDisplay(int display) = 0;
  // Fades the display's gamma towards `color`, to `intensity` of 1000 (1000 is full), over `ticks`
  // ticks of 1/60 s; returns when the fade has finished. A display without gamma control does nothing.
  virtual void FadeTo(int display, int intensity, GammaColor color, int ticks) = 0;
};

}  // namespace nolv::platform
