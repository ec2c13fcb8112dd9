/*
 * Implements the native menu item as plain fields for title, target, action, tag, state flags and
 * key equivalent, all readable and some writable through Receive. The item owns its submenu, made
 * lazily by EnsureSubmenu with the item's title and a back pointer to the item, while menu_ is set
 * and cleared only by NSMenu. The destructor takes the item out of its menu, so that menu is left
 * holding no pointer to a destroyed item.
 */
#include "platform/cocoa/ns_menu_item.h"

#include "platform/cocoa/ns_menu.h"

namespace nolv::cocoa {

namespace {
struct Selectors {
  SEL title = sel_registerName("title");
  SEL setTitle = sel_registerName("setTitle:");
  SEL submenu = sel_registerName("submenu");
  SEL menu = sel_registerName("menu");
  SEL target = sel_registerName("target");
  SEL setTarget = sel_registerName("setTarget:");
  SEL action = sel_registerName("action");
  SEL setAction = sel_registerName("setAction:");
  SEL tag = sel_registerName("tag");
  SEL setTag = sel_registerName("setTag:");
  SEL isEnabled = sel_registerName("isEnabled");
  SEL setEnabled = sel_registerName("setEnabled:");
  SEL isHidden = sel_registerName("isHidden");
  SEL setHidden = sel_registerName("setHidden:");
  SEL isSeparatorItem = sel_registerName("isSeparatorItem");
  SEL keyEquivalent = sel_registerName("keyEquivalent");
  SEL keyEquivalentModifierMask = sel_registerName("keyEquivalentModifierMask");
  SEL hasSubmenu = sel_registerName("hasSubmenu");
};

const Selectors& S() {
  static const Selectors selectors;
  return selectors;
}
}  // namespace

// Defined out of line, where NSMenu is a complete type, as the unique_ptr<NSMenu> member needs.
NSMenuItem::NSMenuItem() = default;

NSMenuItem::~NSMenuItem() {
  // The submenu, if any, is destroyed after this body along with submenu_, and its own destructor
  // clears the back pointers of its items.
  if (menu_ != nullptr) menu_->RemoveItem(this);
}

NSMenu& NSMenuItem::EnsureSubmenu() {
  if (!submenu_) {
    // The submenu takes the item's title as it is at this moment; a later SetTitle does not rename
    // it.
    submenu_ = std::make_unique<NSMenu>(title_);
    submenu_->owner_ = this;
  }
  return *submenu_;
}

bool NSMenuItem::RespondsToSelector(SEL sel) const {
  const Selectors& s = S();
  // A linear scan over the eighteen selectors handled in Receive, before falling back to NSObject.
  for (SEL known :
       {s.title, s.setTitle, s.submenu, s.menu, s.target, s.setTarget, s.action, s.setAction, s.tag,
        s.setTag, s.isEnabled, s.setEnabled, s.isHidden, s.setHidden, s.isSeparatorItem,
        s.keyEquivalent, s.keyEquivalentModifierMask, s.hasSubmenu}) {
    if (sel == known) return true;
  }
  return NSObject::RespondsToSelector(sel);
}

ObjCValue NSMenuItem::Receive(SEL sel, std::span<const ObjCValue> args) {
  const Selectors& s = S();
  if (sel == s.title) return title_;
  if (sel == s.setTitle) {
    title_ = AsString(ArgAt(args, 0));
    return {};
  }
  // The caller gets a borrowed pointer, since the item keeps ownership; nil when no submenu has
  // been made.
  if (sel == s.submenu) return static_cast<id>(submenu_.get());
  // True only once EnsureSubmenu has made a submenu.
  if (sel == s.hasSubmenu) return submenu_ != nullptr;
  if (sel == s.menu) return static_cast<id>(menu_);
  if (sel == s.target) return target_;
  if (sel == s.setTarget) {
    target_ = AsId(ArgAt(args, 0));
    return {};
  }
  if (sel == s.action) return action_;
  if (sel == s.setAction) {
    action_ = AsSel(ArgAt(args, 0));
    return {};
  }
  if (sel == s.tag) return tag_;
  if (sel == s.setTag) {
    tag_ = AsInt(ArgAt(args, 0));
    return {};
  }
  if (sel == s.isEnabled) return enabled_;
  if (sel == s.setEnabled) {
    enabled_ = AsBool(ArgAt(args, 0));
    return {};
  }
  if (sel == s.isHidden) return hidden_;
  if (sel == s.setHidden) {
    hidden_ = AsBool(ArgAt(args, 0));
    return {};
  }
  if (sel == s.isSeparatorItem) return separator_;
  if (sel == s.keyEquivalent) return keyEquivalent_;
  // The unsigned mask is carried as a signed 64-bit integer; the modifier flags, bits 17 to 20,
  // come through unchanged.
  if (sel == s.keyEquivalentModifierMask) return static_cast<std::int64_t>(keyModifiers_);
  // Unknown selectors answer an empty value rather than raising.
  return {};
}

}  // namespace nolv::cocoa
