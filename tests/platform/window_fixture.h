#pragma once
// Small helpers for the window tests: the headless window and screen services, and a window that
// records its construction events.

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/framework/window.h"
#include "platform/headless/headless_screens.h"
#include "platform/headless/headless_windows.h"

namespace nolv::testing {

inline headless::HeadlessWindows& HeadlessWindowService() {
  return dynamic_cast<headless::HeadlessWindows&>(platform::CurrentBackend().Windows());
}

inline headless::HeadlessScreens& HeadlessScreenService() {
  return dynamic_cast<headless::HeadlessScreens&>(platform::CurrentBackend().Screens());
}

// A plain window of the given content size; Resizeable as asked, minimum 64 x 64.
class PlainWindow : public framework::Window {
 public:
  PlainWindow(int width = 300, int height = 306, bool resizeable = false)
      : width_(width), height_(height), resizeable_(resizeable) {}

 protected:
  void Layout() override {
    Title("Plain");
    Width(width_);
    Height(height_);
    MinWidth(64);
    MinHeight(64);
    Resizeable(resizeable_);
  }

 private:
  int width_, height_;
  bool resizeable_;
};

}  // namespace nolv::testing
