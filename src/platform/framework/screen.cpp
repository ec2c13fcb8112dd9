/*
 * Both functions ask the backend for its screen list on every call. Screen copies one entry's full
 * frame and available area into a new object, so later changes to the screens do not reach it.
 */
#include "platform/framework/screen.h"

#include "platform/backend.h"

namespace nolv::framework {

std::unique_ptr<class Screen> Screen(int index) {
  const auto screens = platform::CurrentBackend().Screens().Screens();
  // An index equal to the count is refused, and with an empty list every index gives nullptr.
  if (index < 0 || static_cast<std::size_t>(index) >= screens.size()) return nullptr;
  const platform::ScreenInfo& info = screens[static_cast<std::size_t>(index)];
  auto screen = std::make_unique<class Screen>();
  screen->Left = info.frame.left;
  screen->Top = info.frame.top;
  screen->Width = info.frame.width;
  screen->Height = info.frame.height;
  screen->AvailableLeft = info.available.left;
  screen->AvailableTop = info.available.top;
  screen->AvailableWidth = info.available.width;
  screen->AvailableHeight = info.available.height;
  return screen;
}

// The count comes from a fresh list and may differ from the one an earlier Screen call saw.
int ScreenCount() { return static_cast<int>(platform::CurrentBackend().Screens().Screens().size()); }

}  // namespace nolv::framework
