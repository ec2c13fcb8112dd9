#pragma once
// A native menu: an ordered list of native menu items, which it does not own (each belongs to the
// framework item that made it; an item leaves its menu when it is destroyed). Messages:
// `itemWithTitle:`, `numberOfItems`, `itemAtIndex:`, `title`.

#include <string>
#include <string_view>
#include <vector>

#include "platform/cocoa/objc.h"

namespace nolv::cocoa {

class NSMenuItem;

class NSMenu : public NSObject {
 public:
  explicit NSMenu(std::string title = {}) : title_(std::move(title)) {}
  // The items listed here no longer belong to a menu.
  ~NSMenu() override;

  std::string_view ClassName() const override { return "NSMenu"; }
  bool RespondsToSelector(SEL sel) const override;
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Appends the item, taking it out of any other menu first. Not owned.
  void AddItem(NSMenuItem* item);
  void RemoveItem(NSMenuItem* item);
  const std::vector<NSMenuItem*>& Items() const { return items_; }
  // The first item with exactly that title (hidden items included); nullptr when none has it.
  NSMenuItem* ItemWithTitle(std::string_view title) const;
  // The item whose submenu this menu is; nullptr for a top-level menu.
  NSMenuItem* Supermenu() const { return owner_; }

 private:
  friend class NSMenuItem;

  std::string title_;
  std::vector<NSMenuItem*> items_;
  NSMenuItem* owner_ = nullptr;
};

}  // namespace nolv::cocoa
