/*
 * Keeps each display's current intensity in a map and appends every accepted fade to a list.
 * Displays exist only from 0 below the count, and a display never faded reads 1000.
 */
#include "platform/headless/headless_gamma.h"

namespace nolv::headless {

bool HeadlessGamma::HasDisplay(int display) { return display >= 0 && display < displayCount_; }

void HeadlessGamma::FadeTo(int display, int intensity, platform::GammaColor color, int ticks) {
  if (!HasDisplay(display)) return;
  fades_.push_back({display, intensity, color, ticks});
  intensity_[display] = intensity;
}

int HeadlessGamma::Intensity(int display) const {
  if (display < 0 || display >= displayCount_) return 0;
  auto it = intensity_.find(display);
  return it == intensity_.end() ? 1000 : it->second;
}

// A negative count is clamped to 0, so every display then vanishes.
void HeadlessGamma::SetDisplayCount(int count) { displayCount_ = count < 0 ? 0 : count; }

}  // namespace nolv::headless
