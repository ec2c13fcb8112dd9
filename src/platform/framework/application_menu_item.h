#pragma once
// A menu item that belongs to the application as a whole (About, Preferences). It behaves as any
// menu item; on our desktops it stays where the program put it.

#include "platform/framework/menu_item.h"

namespace nolv::framework {

class ApplicationMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;
};

}  // namespace nolv::framework
