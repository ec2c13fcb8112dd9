#pragma once
#include "platform/services/gamma_service.h"

namespace nolv::headless {

// Display gamma in process. (Placeholder: one display, fades do nothing.)
class HeadlessGamma : public platform::GammaService {
 public:
  bool HasDisplay(int display) override { return display == 0; }
  void FadeTo(int, int, platform::GammaColor, int) override {}
};

}  // namespace nolv::headless
