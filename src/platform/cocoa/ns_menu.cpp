/*
 * Implements the native menu's item list and its messages. A menu and its items keep a two-way
 * link: AddItem and RemoveItem update both the menu's list and the item's menu_ pointer, and the
 * destructor clears the back pointers of items still listed. Together with the item's own
 * destructor, which leaves its menu, neither side is left pointing at a destroyed object.
 */
#include "platform/cocoa/ns_menu.h"

#include <algorithm>

#include "platform/cocoa/ns_menu_item.h"

namespace nolv::cocoa {

namespace {
struct Selectors {
  SEL itemWithTitle = sel_registerName("itemWithTitle:");
  SEL numberOfItems = sel_registerName("numberOfItems");
  SEL itemAtIndex = sel_registerName("itemAtIndex:");
  SEL title = sel_registerName("title");
  SEL supermenu = sel_registerName("supermenu");
};

const Selectors& S() {
  static const Selectors selectors;
  return selectors;
}
}  // namespace

NSMenu::~NSMenu() {
  for (NSMenuItem* item : items_) item->menu_ = nullptr;
}

void NSMenu::AddItem(NSMenuItem* item) {
  if (item == nullptr) return;
  // Taking the item out of its current menu first keeps it listed in at most one menu; adding it
  // again to the same menu moves it to the end.
  if (item->menu_ != nullptr) item->menu_->RemoveItem(item);
  items_.push_back(item);
  item->menu_ = this;
}

void NSMenu::RemoveItem(NSMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  // An item that is not listed here is left alone, its menu_ unchanged.
  if (it == items_.end()) return;
  items_.erase(it);
  item->menu_ = nullptr;
}

NSMenuItem* NSMenu::ItemWithTitle(std::string_view title) const {
  for (NSMenuItem* item : items_) {
    if (item->Title() == title) return item;
  }
  return nullptr;
}

bool NSMenu::RespondsToSelector(SEL sel) const {
  const Selectors& s = S();
  return sel == s.itemWithTitle || sel == s.numberOfItems || sel == s.itemAtIndex ||
         sel == s.title || sel == s.supermenu || NSObject::RespondsToSelector(sel);
}

ObjCValue NSMenu::Receive(SEL sel, std::span<const ObjCValue> args) {
  const Selectors& s = S();
  // Read once for every selector; those that take no argument ignore it.
  const ObjCValue arg = ArgAt(args, 0);
  if (sel == s.itemWithTitle) return static_cast<id>(ItemWithTitle(AsString(arg)));
  if (sel == s.numberOfItems) return static_cast<std::int64_t>(items_.size());
  if (sel == s.itemAtIndex) {
    const std::int64_t index = AsInt(arg);
    // AppKit raises for an index out of range; nil is the safer answer for the callers we have.
    if (index < 0 || index >= static_cast<std::int64_t>(items_.size())) return {};
    return static_cast<id>(items_[static_cast<std::size_t>(index)]);
  }
  if (sel == s.title) return title_;
  // Answers the menu that lists the owning item, that is the parent menu, whereas Supermenu()
  // gives the owning item itself.
  if (sel == s.supermenu) return owner_ != nullptr ? static_cast<id>(owner_->Menu()) : nullptr;
  return {};
}

}  // namespace nolv::cocoa
