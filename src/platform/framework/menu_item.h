#pragma once
// The framework's menu item: a node of a menu tree (a menu is an item with children; a MenuBar is
// the root). The program subclasses it and overrides Event_Action / Event_EnableMenu.
//
// Every item owns a native menu item (cocoa::NSMenuItem) that it keeps in step with its properties:
// title = Text with the first "&" removed, "-" a separator, key equivalent from the Shortcut
// ("Cmd+Shift+Z"), enabled, hidden; its children's native items are listed in its native submenu.
// Choosing the native item runs the framework's dispatch (MenuItem::Dispatch) until someone rebinds
// the native item's target and action.
//
// Menus belong to the main thread: every operation but the destructor raises
// ThreadAccessingUIException when called from another thread (main_thread.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/main_thread.h"

namespace nolv::cocoa {
class NSMenuItem;
}

namespace nolv::framework {

class MenuItem {
 public:
  MenuItem();
  explicit MenuItem(std::string text);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  virtual ~MenuItem();

  // The key by which items are found and handlers bound.
  const std::string& Name() const {
    CheckMainThread("MenuItem.Name");
    return mName;
  }
  void Name(std::string value) {
    CheckMainThread("MenuItem.Name");
    mName = std::move(value);
  }
  // The title; "-" makes a separator line.
  const std::string& Text() const {
    CheckMainThread("MenuItem.Text");
    return mText;
  }
  void Text(std::string value);
  // Modifier words each followed by "+", then the key: "Cmd+W", "Cmd+Shift+Z"; "" for none.
  const std::string& Shortcut() const {
    CheckMainThread("MenuItem.Shortcut");
    return mShortcut;
  }
  void Shortcut(std::string value);
  // Whether a shortcut was ever assigned (an empty one included).
  bool ShortcutAssigned() const {
    CheckMainThread("MenuItem.ShortcutAssigned");
    return mShortcutAssigned;
  }
  // Enabled by the framework's menu update: on when some handler would take the item.
  bool AutoEnabled() const {
    CheckMainThread("MenuItem.AutoEnabled");
    return mAutoEnabled;
  }
  void AutoEnabled(bool value) {
    CheckMainThread("MenuItem.AutoEnabled");
    mAutoEnabled = value;
  }
  bool Enabled() const {
    CheckMainThread("MenuItem.Enabled");
    return mEnabled;
  }
  void Enabled(bool value);
  bool Visible() const {
    CheckMainThread("MenuItem.Visible");
    return mVisible;
  }
  void Visible(bool value);

  // Appends `item` as the last child. Raises NilObjectException for a null item.
  void AddMenu(std::unique_ptr<MenuItem> item);
  // The direct child of that Name; nullptr when none.
  MenuItem* Child(std::string_view name) const;
  // Number of direct children.
  int Count() const {
    CheckMainThread("MenuItem.Count");
    return static_cast<int>(mChildren.size());
  }
  // The direct child at a 0-based index. Raises OutOfBoundsException outside 0 .. Count()-1.
  MenuItem* Item(int index) const;
  // The first item of that Name below this one, depth first in child order; nullptr when none.
  MenuItem* _Lookup(std::string_view name) const;
  // The item this one was added to; nullptr for a root.
  MenuItem* Parent() const {
    CheckMainThread("MenuItem.Parent");
    return mParent;
  }

  // Events. Event_Action answers true when it handled the choice; the default handles nothing.
  virtual bool Event_Action() { return false; }
  virtual void Event_EnableMenu() {}

  // The framework's own command of the item, run when neither the item nor a menu handler took the
  // choice (the Quit item quits); false when it has none.
  virtual bool DefaultAction() { return false; }
  // Whether choosing the item does something even without a menu handler bound to its name; the
  // menu update enables AutoEnabled items by it.
  virtual bool HandlesAction() const { return false; }

  // The choice of the item as the framework handles it: Event_Action, else the application's menu
  // handler bound to the item's Name, else DefaultAction. Answers whether one of them took it. What
  // they raise propagates.
  bool Dispatch();

  // The native item that shows this one. Owned by the item.
  cocoa::NSMenuItem* NativeItem() const { return mNative.get(); }

 protected:
  // Called after the native tree or a title changed, on the root of the tree.
  virtual void NativeTreeChanged() {}

 private:
  void SyncNativeTitle();
  void NotifyRoot();

  std::string mName;
  std::string mText;
  std::string mShortcut;
  bool mShortcutAssigned = false;
  bool mAutoEnabled = true;
  bool mEnabled = true;
  bool mVisible = true;
  MenuItem* mParent = nullptr;
  // Declared before the children, so the children (whose native items are listed in this one's
  // submenu) go first.
  std::unique_ptr<cocoa::NSMenuItem> mNative;
  std::vector<std::unique_ptr<MenuItem>> mChildren;
};

// The native title of a framework Text: the first "&" removed.
std::string NativeTitle(std::string_view text);

}  // namespace nolv::framework
