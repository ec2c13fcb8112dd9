#pragma once
// The menu items that send standard Cocoa actions. Each only names its action; the base does the
// sending and the enabling. Redo alone also follows the undo manager (cocoa_menu_item_redo.h).

#include "menus/cocoa_menu_item.h"
#include "menus/cocoa_menu_item_redo.h"

namespace nolv::CocoaMenu {

#define NOLV_COCOA_ACTION_ITEM(ClassName, Selector)                                    \
  class ClassName : public CocoaMenuItem {                                            \
   public:                                                                            \
    using CocoaMenuItem::CocoaMenuItem;                                               \
    std::string Event_ActionSelectorName() override { return Selector; }              \
                                                                                      \
   protected:                                                                         \
    std::span<const std::string_view> HandledEvents() const override;                 \
  }

NOLV_COCOA_ACTION_ITEM(CocoaMenuItemClose, "performClose:");
NOLV_COCOA_ACTION_ITEM(CocoaMenuItemUndo, "undo:");
NOLV_COCOA_ACTION_ITEM(CocoaMenuItemSelectAll, "selectAll:");
NOLV_COCOA_ACTION_ITEM(MenuItemMinimize, "performMiniaturize:");
NOLV_COCOA_ACTION_ITEM(MenuItemZoom, "performZoom:");
NOLV_COCOA_ACTION_ITEM(MenuItemBringAllToFront, "arrangeInFront:");

#undef NOLV_COCOA_ACTION_ITEM

}  // namespace nolv::CocoaMenu
