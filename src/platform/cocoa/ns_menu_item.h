#pragma once
// A native menu item as object messaging sees it. The framework makes one for each of its menu
// items and keeps it in step (title, separator, key equivalent, enabled, hidden); the program and
// the backends read and rebind it with messages (`title`, `submenu`, `setTarget:`, `setAction:`,
// `setTag:`, ...). Choosing it sends its action to its target through the shared NSApplication.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/cocoa/objc.h"

namespace nolv::framework {
class MenuItem;
}

namespace nolv::cocoa {

class NSMenu;

// Key-equivalent modifier flags, as AppKit numbers them.
inline constexpr std::uint64_t kEventModifierFlagShift = 1ull << 17;
inline constexpr std::uint64_t kEventModifierFlagControl = 1ull << 18;
inline constexpr std::uint64_t kEventModifierFlagOption = 1ull << 19;
inline constexpr std::uint64_t kEventModifierFlagCommand = 1ull << 20;

class NSMenuItem : public NSObject {
 public:
  NSMenuItem();
  // Leaves the menu that lists it.
  ~NSMenuItem() override;

  std::string_view ClassName() const override { return "NSMenuItem"; }
  bool RespondsToSelector(SEL sel) const override;
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  // The menu this item opens; nullptr when it opens none.
  NSMenu* Submenu() const { return submenu_.get(); }
  // The item's submenu, made on first use; owned by the item.
  NSMenu& EnsureSubmenu();
  // The menu that lists this item; nullptr when none does.
  NSMenu* Menu() const { return menu_; }

  id Target() const { return target_; }
  void SetTarget(id target) { target_ = target; }
  SEL Action() const { return action_; }
  void SetAction(SEL action) { action_ = action; }
  std::int64_t Tag() const { return tag_; }
  void SetTag(std::int64_t tag) { tag_ = tag; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsHidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }
  bool IsSeparatorItem() const { return separator_; }
  void SetSeparatorItem(bool separator) { separator_ = separator; }
  // The key ("w", ",") and its modifier flags; "" for no key equivalent.
  const std::string& KeyEquivalent() const { return keyEquivalent_; }
  std::uint64_t KeyEquivalentModifierMask() const { return keyModifiers_; }
  void SetKeyEquivalent(std::string key, std::uint64_t modifiers) {
    keyEquivalent_ = std::move(key);
    keyModifiers_ = modifiers;
  }

  // The framework item this native item shows; nullptr for items the framework did not make.
  framework::MenuItem* FrameworkItem() const { return frameworkItem_; }
  void SetFrameworkItem(framework::MenuItem* item) { frameworkItem_ = item; }

 private:
  friend class NSMenu;

  std::string title_;
  std::unique_ptr<NSMenu> submenu_;
  NSMenu* menu_ = nullptr;
  id target_ = nullptr;
  SEL action_ = nullptr;
  std::int64_t tag_ = 0;
  bool enabled_ = true;
  bool hidden_ = false;
  bool separator_ = false;
  std::string keyEquivalent_;
  std::uint64_t keyModifiers_ = 0;
  framework::MenuItem* frameworkItem_ = nullptr;
};

}  // namespace nolv::cocoa
