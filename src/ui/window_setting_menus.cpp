// The settings window's menu-item accessors: each item of the window's menu bar, found by its name
// at every call and typed with its class.

#include <string>

#include "menus/cocoa_menu_items.h"
#include "platform/framework/application_menu_item.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/menu_item.h"
#include "platform/framework/quit_menu_item.h"
#include "ui/window_setting.h"

namespace nolv {

namespace {

// Searches the window's own menu bar by name at every call and caches nothing, so a bar replaced
// or changed between calls is seen at once.
template <class T>
T& MenuItemNamed(const framework::Window& window, const char* name) {
  framework::MenuBar* bar = window.MenuBar();
  // A window without a menu bar fails here, before any item lookup.
  if (bar == nullptr) throw framework::NilObjectException("The window has no menu bar.");
  // A null result from _Lookup means no item has that name; the exception then names the item
  // asked for.
  framework::MenuItem* item = bar->_Lookup(name);
  if (item == nullptr) {
    throw framework::NilObjectException("The menu bar has no item named '" + std::string(name) + "'.");
  }
  // dynamic_cast checks the item's real class. Asking for a CocoaMenu class when the item is a
  // plain MenuItem therefore raises IllegalCastException instead of returning a wrongly typed
  // reference.
  T* typed = dynamic_cast<T*>(item);
  if (typed == nullptr) {
    throw framework::IllegalCastException("The menu item '" + std::string(name) + "' is of another class.");
  }
  return *typed;
}

}  // namespace

// The accessors differ only in name and class. With framework::MenuItem the cast cannot fail for a
// found item, so only a missing name or bar raises; the CocoaMenu, QuitMenuItem and
// ApplicationMenuItem accessors also require that class or one derived from it.
framework::MenuItem& WindowSetting::HelpMenu() {
  return MenuItemNamed<framework::MenuItem>(*this, "HelpMenu");
}
framework::MenuItem& WindowSetting::WindowMenu() {
  return MenuItemNamed<framework::MenuItem>(*this, "WindowMenu");
}
CocoaMenu::MenuItemBringAllToFront& WindowSetting::WindowBringAlltoFront() {
  return MenuItemNamed<CocoaMenu::MenuItemBringAllToFront>(*this, "WindowBringAlltoFront");
}
framework::MenuItem& WindowSetting::WindowSeparator1() {
  return MenuItemNamed<framework::MenuItem>(*this, "WindowSeparator1");
}
CocoaMenu::MenuItemZoom& WindowSetting::WindowZoom() {
  return MenuItemNamed<CocoaMenu::MenuItemZoom>(*this, "WindowZoom");
}
CocoaMenu::MenuItemMinimize& WindowSetting::WindowMinimize() {
  return MenuItemNamed<CocoaMenu::MenuItemMinimize>(*this, "WindowMinimize");
}
framework::MenuItem& WindowSetting::EditMenu() {
  return MenuItemNamed<framework::MenuItem>(*this, "EditMenu");
}
CocoaMenu::CocoaMenuItemSelectAll& WindowSetting::EditSelectAll() {
  return MenuItemNamed<CocoaMenu::CocoaMenuItemSelectAll>(*this, "EditSelectAll");
}
framework::MenuItem& WindowSetting::EditClear() {
  return MenuItemNamed<framework::MenuItem>(*this, "EditClear");
}
framework::MenuItem& WindowSetting::EditPaste() {
  return MenuItemNamed<framework::MenuItem>(*this, "EditPaste");
}
framework::MenuItem& WindowSetting::EditCopy() {
  return MenuItemNamed<framework::MenuItem>(*this, "EditCopy");
}
framework::MenuItem& WindowSetting::EditCut() { return MenuItemNamed<framework::MenuItem>(*this, "EditCut"); }
framework::MenuItem& WindowSetting::EditSeparator1() {
  return MenuItemNamed<framework::MenuItem>(*this, "EditSeparator1");
}
CocoaMenu::CocoaMenuItemRedo& WindowSetting::EditRedo() {
  return MenuItemNamed<CocoaMenu::CocoaMenuItemRedo>(*this, "EditRedo");
}
CocoaMenu::CocoaMenuItemUndo& WindowSetting::EditUndo() {
  return MenuItemNamed<CocoaMenu::CocoaMenuItemUndo>(*this, "EditUndo");
}
framework::MenuItem& WindowSetting::FileMenu() {
  return MenuItemNamed<framework::MenuItem>(*this, "FileMenu");
}
// FileQuit must be a QuitMenuItem; a plain item under that name raises IllegalCastException.
framework::QuitMenuItem& WindowSetting::FileQuit() {
  return MenuItemNamed<framework::QuitMenuItem>(*this, "FileQuit");
}
framework::MenuItem& WindowSetting::UntitledSeparator() {
  return MenuItemNamed<framework::MenuItem>(*this, "UntitledSeparator");
}
framework::ApplicationMenuItem& WindowSetting::FilePreferences() {
  return MenuItemNamed<framework::ApplicationMenuItem>(*this, "FilePreferences");
}
// Unlike WindowSeparator1, EditSeparator1 and UntitledSeparator, which accept any MenuItem,
// FileSeparator1 must be an ApplicationMenuItem.
framework::ApplicationMenuItem& WindowSetting::FileSeparator1() {
  return MenuItemNamed<framework::ApplicationMenuItem>(*this, "FileSeparator1");
}
framework::ApplicationMenuItem& WindowSetting::AppAbout() {
  return MenuItemNamed<framework::ApplicationMenuItem>(*this, "AppAbout");
}
CocoaMenu::CocoaMenuItemClose& WindowSetting::FileClose() {
  return MenuItemNamed<CocoaMenu::CocoaMenuItemClose>(*this, "FileClose");
}

}  // namespace nolv
