#pragma once
// The Quit item: when neither the item nor a menu handler takes the choice, it quits the
// application (the event loop ends after the current event).

#include "platform/framework/menu_item.h"

namespace nolv::framework {

class QuitMenuItem : public MenuItem {
 public:
  using MenuItem::MenuItem;

  bool DefaultAction() override;
  bool HandlesAction() const override { return true; }
};

}  // namespace nolv::framework
