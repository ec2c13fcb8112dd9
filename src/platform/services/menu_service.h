#pragma once
#include <functional>

namespace nolv::cocoa {
class NSMenu;
}

namespace nolv::platform {

// Shows the application's native main menu (the cocoa::NSMenu tree the framework mirrors from its
// MenuBar). Choosing a native item sends the item's action to its target through the shared
// NSApplication (`sendAction:to:from:` with the item as sender).
class MenuService {
 public:
  virtual ~MenuService() = default;
  // Shows `mainMenu` (nullptr hides it). Called again whenever the tree or a title changed; the menu
  // is not owned. The first call may come before EventLoop::Initialize (the menu bar is set during
  // start-up): keep the pointer and build native menus only once the toolkit exists.
  virtual void ShowMainMenu(cocoa::NSMenu* mainMenu) = 0;
  // `update` runs on the main thread just before a menu opens or a shortcut is matched, so that
  // items are enabled and titled as the framework decides. It handles its own exceptions. Afterwards
  // read each native item's isEnabled/title again; an item may also have been rebound (its target and
  // action replaced), so a choice always sends the item's current action to its current target.
  virtual void SetMenuUpdateHandler(std::function<void()> update) = 0;
};

}  // namespace nolv::platform
