#pragma once
#include <vector>

namespace nolv::platform {

struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// One screen: x grows to the right, y downwards, in points.
struct ScreenInfo {
  int id = 0;            // stable while the screen is connected; never -1
  ScreenRect frame;      // the whole screen
  ScreenRect available;  // without panels, docks and menu bars
};

class ScreenService {
 public:
  virtual ~ScreenService() = default;
  // The screens in the platform's order; the first is the main screen. Empty when there is none.
  virtual std::vector<ScreenInfo> Screens() = 0;
};

}  // namespace nolv::platform
