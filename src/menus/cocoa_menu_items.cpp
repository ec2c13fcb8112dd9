/*
 * Supplies, for each action menu item, the names of the events it handles. Every item lists only
 * ActionSelectorName, except Redo, which also lists EnableMenu. Redo's EnableMenu handler enables
 * the item only when the target has an undo manager that answers canRedo.
 */
#include "menus/cocoa_menu_items.h"

#include <array>

namespace nolv::CocoaMenu {

namespace {
constexpr std::array<std::string_view, 1> kSelectorNameOnly{"ActionSelectorName"};
// The Redo item's list, the only one that also names EnableMenu.
constexpr std::array<std::string_view, 2> kSelectorNameAndEnableMenu{"ActionSelectorName",
                                                                     "EnableMenu"};
}  // namespace

std::span<const std::string_view> CocoaMenuItemClose::HandledEvents() const {
  return kSelectorNameOnly;
}
std::span<const std::string_view> CocoaMenuItemUndo::HandledEvents() const {
  return kSelectorNameOnly;
}
std::span<const std::string_view> CocoaMenuItemSelectAll::HandledEvents() const {
  return kSelectorNameOnly;
}
std::span<const std::string_view> MenuItemMinimize::HandledEvents() const {
  return kSelectorNameOnly;
}
std::span<const std::string_view> MenuItemZoom::HandledEvents() const { return kSelectorNameOnly; }
std::span<const std::string_view> MenuItemBringAllToFront::HandledEvents() const {
  return kSelectorNameOnly;
}
std::span<const std::string_view> CocoaMenuItemRedo::HandledEvents() const {
  return kSelectorNameAndEnableMenu;
}

// Enabling follows only the target's undo manager: a target without undoManager disables the item,
// and otherwise canRedo decides.
void CocoaMenuItemRedo::Event_EnableMenu(cocoa::id target) {
  using cocoa::objc_msgSend;
  using cocoa::sel_registerName;
  // Asking respondsToSelector: first means undoManager is never sent to a target that does not
  // implement it.
  const bool hasUndoManager =
      cocoa::AsBool(objc_msgSend(target, sel_registerName("respondsToSelector:"),
                                 {cocoa::NSSelectorFromString("undoManager")}));
  if (!hasUndoManager) {
    Enabled(false);
    return;
  }
  const cocoa::id undoManager = cocoa::AsId(objc_msgSend(target, sel_registerName("undoManager")));
  // A nil manager answers NO, which disables the item.
  Enabled(cocoa::AsBool(objc_msgSend(undoManager, sel_registerName("canRedo"))));
}

}  // namespace nolv::CocoaMenu
