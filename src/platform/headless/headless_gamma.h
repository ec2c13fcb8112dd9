#pragma once
// Display gamma in process: displays 0 to n-1 (one, the main display, unless a test says otherwise),
// each with its current intensity; every fade is recorded.

#include <map>
#include <vector>

#include "platform/services/gamma_service.h"

namespace nolv::headless {

class HeadlessGamma : public platform::GammaService {
 public:
  bool HasDisplay(int display) override;
  // Fades at once (no time passes); a display that does not exist records nothing.
  void FadeTo(int display, int intensity, platform::GammaColor color, int ticks) override;

  // --- Control interface ------------------------------------------------------------------------
  struct Fade {
    int display = 0;
    int intensity = 0;
    platform::GammaColor color;
    int ticks = 0;
  };

  // Every fade, in order.
  const std::vector<Fade>& Fades() const { return fades_; }
  void ClearFades() { fades_.clear(); }
  // The display's intensity now: 1000 until a fade changes it; 0 for a display that does not exist.
  int Intensity(int display) const;
  // Displays 0 to count-1 exist from now on; 0 removes them all, the main display included.
  void SetDisplayCount(int count);

 private:
  int displayCount_ = 1;
  std::map<int, int> intensity_;
  std::vector<Fade> fades_;
};

}  // namespace nolv::headless
