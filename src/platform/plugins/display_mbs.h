#pragma once
// The plugin set's display object: one display, by its number (0 is the main display).

#include "platform/framework/color.h"

namespace nolv::plugins {

class DisplayMBS {
 public:
  explicit DisplayMBS(int number) : number_(number) {}

  int Number() const { return number_; }

  // Fades the display's gamma towards `col` to `intensity` of 1000 (1000 is full intensity) over
  // `ticks` ticks of 1/60 s; returns when the fade has finished. A display without gamma control
  // does nothing.
  void FadeGammaTo(int intensity, const framework::Color& col, int ticks);

 private:
  int number_;
};

}  // namespace nolv::plugins
