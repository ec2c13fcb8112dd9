#pragma once
#include "platform/services/screen_service.h"

namespace nolv::headless {

// Screens in process. (Placeholder: one 1440 x 900 screen with a 25-point menu bar.)
class HeadlessScreens : public platform::ScreenService {
 public:
  std::vector<platform::ScreenInfo> Screens() override {
    return {platform::ScreenInfo{1, {0, 0, 1440, 900}, {0, 25, 1440, 875}}};
  }
};

}  // namespace nolv::headless
