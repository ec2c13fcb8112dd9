#pragma once
// CocoaMenu::CocoaMenuItem: a menu item whose command is a standard Cocoa action message ("undo:",
// "performClose:"). Choosing it has the shared application send the action to the responder chain
// (or to the target a subclass names); the menu update rebinds its native item to that action and
// enables the item by asking the object that would receive the action to validate it.
//
// It keeps no link to its native item: every event finds it again by walking the application's menu
// bar and matching titles (Text with its first "&" removed) in the native main menu. Every failed
// lookup is a nil that flows on; a message to nil does nothing.
//
// Subclasses handle the events it declares by overriding these (each optional):
//   Event_ActionSelectorName()  the action's selector name             default ""
//   Event_CocoaTag()            the tag for the native item            default 0
//   Event_CocoaAction()         true: do the work here, send nothing   default false
//   Event_EnableMenu(target)    after the enabling, with the target    default nothing
//   Event_Target(nativeItem)    the receiver; nil: responder chain     default nil
// (The declared Action event is Event_CocoaAction, apart from the framework's Event_Action.)

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/cocoa/objc.h"
#include "platform/framework/menu_item.h"

namespace nolv::CocoaMenu {

class CocoaMenuItem : public framework::MenuItem {
 public:
  using framework::MenuItem::MenuItem;

  // Answers true exactly when the action was delivered (and true when Event_CocoaAction did the
  // work itself).
  bool Event_Action() override;
  void Event_EnableMenu() override;
  virtual cocoa::SEL ActionSelector();

  bool HandlesAction() const override { return true; }

 protected:
  // Declared events.
  virtual std::string Event_ActionSelectorName() { return {}; }
  virtual std::int64_t Event_CocoaTag() { return 0; }
  virtual bool Event_CocoaAction() { return false; }
  virtual void Event_EnableMenu(cocoa::id target) { (void)target; }
  virtual cocoa::id Event_Target(cocoa::id nativeItem) {
    (void)nativeItem;
    return nullptr;
  }
  // The names of the declared events the object's class handles ("ActionSelectorName", ...).
  virtual std::span<const std::string_view> HandledEvents() const { return {}; }

  // The lookups, shared by all items; each walks the framework tree from the application's menu
  // bar.
  static cocoa::id GetNSMenu(framework::MenuItem* menu);
  static cocoa::id GetNSMenuItem(framework::MenuItem* item);
  static framework::MenuItem* GetParentOf(framework::MenuItem* item);
  static cocoa::id MainMenu();
  static cocoa::id NSApp();

 private:
  bool IsEventImplemented(std::string_view eventName) const;
  cocoa::id Target(cocoa::id nativeItem) { return Event_Target(nativeItem); }
};

}  // namespace nolv::CocoaMenu
