/*
 * Starts with one default screen, id 1, whose available area leaves out the top 25 points.
 * MakeScreen fills only id, frame and available.
 */
#include "platform/headless/headless_screens.h"

namespace nolv::headless {

HeadlessScreens::HeadlessScreens() {
  screens_.push_back(MakeScreen(1, {0, 0, 1440, 900}, {0, 25, 1440, 875}));
}

platform::ScreenInfo HeadlessScreens::MakeScreen(int id, platform::ScreenRect frame,
                                                 platform::ScreenRect available) {
  platform::ScreenInfo info;
  info.id = id;
  info.frame = frame;
  info.available = available;
  return info;
}

}  // namespace nolv::headless
