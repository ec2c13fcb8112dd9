#pragma once
// The Redo item: sends "redo:" like the other action items, and is enabled exactly when the object
// that would receive "redo:" has an undo manager that can redo, whatever that object's validation
// said.

#include "menus/cocoa_menu_item.h"

namespace nolv::CocoaMenu {

class CocoaMenuItemRedo : public CocoaMenuItem {
 public:
  using CocoaMenuItem::CocoaMenuItem;
  // The framework's EnableMenu stays with the base, which raises the declared one below last.
  using CocoaMenuItem::Event_EnableMenu;

  std::string Event_ActionSelectorName() override { return "redo:"; }
  void Event_EnableMenu(cocoa::id target) override;

 protected:
  std::span<const std::string_view> HandledEvents() const override;
};

}  // namespace nolv::CocoaMenu
