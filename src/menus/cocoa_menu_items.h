#pragma once
// The menu items that send standard Cocoa actions. Each only names its action; the base does the
// sending and the enabling. Redo alone also follows the undo manager (cocoa_menu_item_redo.h).

#include <span>
#include <string>
#include <string_view>

#include "menus/cocoa_menu_item.h"
#include "menus/cocoa_menu_item_redo.h"

namespace nolv::CocoaMenu {

// File > Close.
class CocoaMenuItemClose : public CocoaMenuItem {
 public:
  using CocoaMenuItem::CocoaMenuItem;
  std::string Event_ActionSelectorName() override { return "performClose:"; }

 protected:
  std::span<const std::string_view> HandledEvents() const override;
};

// Edit > Undo.
class CocoaMenuItemUndo : public CocoaMenuItem {
 public:
  using CocoaMenuItem::CocoaMenuItem;
  std::string Event_ActionSelectorName() override { return "undo:"; }

 protected:
  std::span<const std::string_view> HandledEvents() const override;
};

// Edit > Select All.
class CocoaMenuItemSelectAll : public CocoaMenuItem {
 public:
  using CocoaMenuItem::CocoaMenuItem;
  std::string Event_ActionSelectorName() override { return "selectAll:"; }

 protected:
  std::span<const std::string_view> HandledEvents() const override;
};

// Window > Minimize.
class MenuItemMinimize : public CocoaMenuItem {
 public:
  using CocoaMenuItem::CocoaMenuItem;
  std::string Event_ActionSelectorName() override { return "performMiniaturize:"; }

 protected:
  std::span<const std::string_view> HandledEvents() const override;
};

// Window > Zoom.
class MenuItemZoom : public CocoaMenuItem {
 public:
  using CocoaMenuItem::CocoaMenuItem;
  std::string Event_ActionSelectorName() override { return "performZoom:"; }

 protected:
  std::span<const std::string_view> HandledEvents() const override;
};

// Window > Bring All to Front.
class MenuItemBringAllToFront : public CocoaMenuItem {
 public:
  using CocoaMenuItem::CocoaMenuItem;
  std::string Event_ActionSelectorName() override { return "arrangeInFront:"; }

 protected:
  std::span<const std::string_view> HandledEvents() const override;
};

}  // namespace nolv::CocoaMenu
