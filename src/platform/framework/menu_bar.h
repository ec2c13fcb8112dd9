#pragma once
// The framework's menu bar: the root of a menu tree, whose children are the top menus. Its native
// side is a native menu (NativeMenu) listing the top menus' native items; the application shows it
// as the main menu, a window as its own menu bar.

#include "platform/framework/menu_item.h"

namespace nolv::cocoa {
class NSMenu;
}

namespace nolv::framework {

class MenuBar : public MenuItem {
 public:
  MenuBar();
  // Stops being the main menu if it is one.
  ~MenuBar() override;

  // The native menu that lists the top menus. Owned by the bar.
  cocoa::NSMenu* NativeMenu() const;

 protected:
  // Shows the changed tree again when it is the main menu.
  void NativeTreeChanged() override;
};

}  // namespace nolv::framework
