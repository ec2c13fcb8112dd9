/*
 * Keeps each framework menu item and its native item in step: every setter checks the thread,
 * stores the value and pushes it to the native item, and changes that alter the tree's look notify
 * the root. Children are owned through unique pointers and listed in the native submenu. Choosing
 * a native item ends in Dispatch, which tries the item itself, then the application's handler,
 * then DefaultAction.
 */
#include "platform/framework/menu_item.h"

#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/framework/application.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/menu_dispatch.h"
#include "platform/framework/runtime.h"
#include "platform/framework/shortcut.h"

namespace nolv::framework {

// Only the first "&" goes: "&File" gives "File", and "A&&B" gives "A&B".
std::string NativeTitle(std::string_view text) {
  std::string title(text);
  const std::size_t amp = title.find('&');
  if (amp != std::string::npos) title.erase(amp, 1);
  return title;
}

// The comma expression runs the thread check before the native item is made, so a call off the
// main thread creates none.
MenuItem::MenuItem() : mNative((CheckMainThread("MenuItem.Constructor"), std::make_unique<cocoa::NSMenuItem>())) {
  mNative->SetFrameworkItem(this);
  mNative->SetTarget(MenuDispatcher());
  mNative->SetAction(MenuDispatchAction());
}

MenuItem::MenuItem(std::string text) : MenuItem() { Text(std::move(text)); }

MenuItem::~MenuItem() {
  // The children's native items leave this item's submenu first (member order), then the native
  // item itself leaves its parent's menu.
  mChildren.clear();
}

void MenuItem::Text(std::string value) {
  CheckMainThread("MenuItem.Text");
  mText = std::move(value);
  SyncNativeTitle();
  NotifyRoot();
}

void MenuItem::SyncNativeTitle() {
  // A separator shows no title, so that a title lookup never finds it.
  const bool separator = mText == "-";
  mNative->SetSeparatorItem(separator);
  mNative->SetTitle(separator ? std::string() : NativeTitle(mText));
  // A submenu takes its item's native title, so an item "&Edit" with children shows "Edit" on
  // both.
  if (cocoa::NSMenu* submenu = mNative->Submenu()) submenu->SetTitle(mNative->Title());
}

void MenuItem::Shortcut(std::string value) {
  CheckMainThread("MenuItem.Shortcut");
  mShortcut = std::move(value);
  mShortcutAssigned = true;
  KeyEquivalent key = ParseShortcut(mShortcut);
  mNative->SetKeyEquivalent(std::move(key.key), key.modifiers);
  NotifyRoot();
}

void MenuItem::Enabled(bool value) {
  CheckMainThread("MenuItem.Enabled");
  // Unlike Text, Shortcut and Visible, this does not notify the root.
  mEnabled = value;
  mNative->SetEnabled(value);
}

void MenuItem::Visible(bool value) {
  CheckMainThread("MenuItem.Visible");
  mVisible = value;
  mNative->SetHidden(!value);
  NotifyRoot();
}

void MenuItem::AddMenu(std::unique_ptr<MenuItem> item) {
  CheckMainThread("MenuItem.AddMenu");
  if (!item) throw NilObjectException("AddMenu was given no menu item.");
  if (item.get() == this) throw RuntimeException("A menu item cannot be added to itself.");
  item->mParent = this;
  // The submenu is created with the first child and given the item's title here, because
  // SyncNativeTitle only titles a submenu that already exists.
  mNative->EnsureSubmenu().AddItem(item->mNative.get());
  mNative->Submenu()->SetTitle(mNative->Title());
  mChildren.push_back(std::move(item));
  NotifyRoot();
}

MenuItem* MenuItem::Child(std::string_view name) const {
  CheckMainThread("MenuItem.Child");
  for (const auto& child : mChildren) {
    if (child->mName == name) return child.get();
  }
  return nullptr;
}

MenuItem* MenuItem::Item(int index) const {
  CheckMainThread("MenuItem.Item");
  if (index < 0 || index >= Count()) {
    throw OutOfBoundsException("Menu item index " + std::to_string(index) + " is out of bounds (" +
                               std::to_string(Count()) + " items).");
  }
  return mChildren[static_cast<std::size_t>(index)].get();
}

MenuItem* MenuItem::_Lookup(std::string_view name) const {
  CheckMainThread("MenuItem._Lookup");
  for (const auto& child : mChildren) {
    if (child->mName == name) return child.get();
    // Depth first: a match inside the first child's subtree wins over a later direct child.
    if (MenuItem* found = child->_Lookup(name)) return found;
  }
  return nullptr;
}

bool MenuItem::Dispatch() {
  CheckMainThread("MenuItem.Action");
  if (Event_Action()) return true;
  if (Application* app = _GetAppObject(); app != nullptr && app->HasMenuHandler(mName)) {
    if (app->HandleMenuCommand(mName)) return true;
  }
  return DefaultAction();
}

void MenuItem::NotifyRoot() {
  // Walks up the parent links, so the root's override (a MenuBar re-showing itself) sees every
  // change below it.
  MenuItem* root = this;
  while (root->mParent != nullptr) root = root->mParent;
  root->NativeTreeChanged();
}

}  // namespace nolv::framework
