#pragma once
// Screens as the framework numbers them: index i is the screen at position i of the platform's screen
// list (NSScreen's `screens`), 0 the main screen. A Screen is a snapshot taken when it was asked for.

#include <memory>

namespace nolv::framework {

class Screen {
 public:
  int Left = 0, Top = 0, Width = 0, Height = 0;
  // The part of the screen that windows may use (without panels and menu bars).
  int AvailableLeft = 0, AvailableTop = 0, AvailableWidth = 0, AvailableHeight = 0;
};

// The screen with the given index; nullptr when there is no such screen (a negative index, one past
// the last, or no screen at all). The accessor is named like the class it returns, which -Wshadow
// would report as hiding the class's constructor; the class stays reachable as `class Screen`.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
std::unique_ptr<class Screen> Screen(int index);
#pragma GCC diagnostic pop
// How many screens there are.
int ScreenCount();

}  // namespace nolv::framework
