#pragma once
// Headless screens: a list the test defines. By default one 1440 x 900 screen (id 1) whose top 25
// points are taken by a menu bar.

#include <vector>

#include "platform/services/screen_service.h"

namespace nolv::headless {

class HeadlessScreens : public platform::ScreenService {
 public:
  HeadlessScreens();

  std::vector<platform::ScreenInfo> Screens() override { return screens_; }

  // --- Test control ---
  // Replaces the screens (the first is the main screen); an empty list means no screen at all.
  void SetScreens(std::vector<platform::ScreenInfo> screens) { screens_ = std::move(screens); }
  // A screen with the given id, frame and available area, for SetScreens.
  static platform::ScreenInfo MakeScreen(int id, platform::ScreenRect frame, platform::ScreenRect available);

 private:
  std::vector<platform::ScreenInfo> screens_;
};

}  // namespace nolv::headless
