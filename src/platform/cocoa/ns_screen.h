#pragma once
// Screens as object messaging sees them. The class object "NSScreen" answers `screens` (an NSArray of
// NSScreen, in the platform's order) and `mainScreen`. The same screen is always the same NSScreen
// object, so that a window's `screen` can be found in the list by pointer.

#include <string_view>

#include "platform/cocoa/objc.h"

namespace nolv::cocoa {

class NSScreen : public NSObject {
 public:
  explicit NSScreen(int screenId) : screenId_(screenId) {}

  std::string_view ClassName() const override { return "NSScreen"; }
  // platform::ScreenInfo::id of the screen.
  int ScreenId() const { return screenId_; }

  // The one object for the screen with this id, made on first use and kept for the whole process (a
  // screen that comes back keeps its object); nil for -1.
  static NSScreen* ForId(int screenId);

 private:
  int screenId_;
};

}  // namespace nolv::cocoa
