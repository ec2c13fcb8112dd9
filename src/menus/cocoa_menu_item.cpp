/*
 * Connects framework menu items to Cocoa actions by message sends. Every event finds the native
 * item again: GetParentOf climbs the framework tree to the menu bar, then GetNSMenu and
 * GetNSMenuItem descend the native main menu by title. Event_EnableMenu rebinds target, action and
 * tag on each update and sets enabling from the validation answers. Event_Action sends the action
 * through the shared application.
 */
#include "menus/cocoa_menu_item.h"

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/text.h"

namespace nolv::CocoaMenu {

namespace {

using cocoa::id;
using cocoa::objc_msgSend;
using cocoa::sel_registerName;

// The native title of a framework item: its Text with the first "&" removed (only the first).
std::string TitleOf(const framework::MenuItem& item) {
  return framework::Replace(item.Text(), "&", "");
}

// itemWithTitle: answers the first item with exactly that title, or nil. Two sibling items with
// the same title therefore both resolve to the first.
id ItemWithTitle(id nativeMenu, const std::string& title) {
  return cocoa::AsId(objc_msgSend(nativeMenu, sel_registerName("itemWithTitle:"), {title}));
}

bool RespondsTo(id object, const char* selectorName) {
  return cocoa::AsBool(objc_msgSend(object, sel_registerName("respondsToSelector:"),
                                    {cocoa::NSSelectorFromString(selectorName)}));
}

}  // namespace

bool CocoaMenuItem::Event_Action() {
  const id nativeItem = GetNSMenuItem(this);
  // The tag is set before the subclass or the receiver runs, so both read the current
  // Event_CocoaTag on the sending item.
  objc_msgSend(nativeItem, sel_registerName("setTag:"), {Event_CocoaTag()});
  // The subclass did the work itself: the choice is handled, so the framework passes it on no
  // further.
  if (Event_CocoaAction()) return true;
  const cocoa::SEL action = ActionSelector();
  // With a nil target, sendAction:to:from: walks the responder chain. Its answer, whether any
  // object took the action, becomes this event's result.
  return cocoa::AsBool(objc_msgSend(NSApp(), sel_registerName("sendAction:to:from:"),
                                    {action, Target(nativeItem), nativeItem}));
}

void CocoaMenuItem::Event_EnableMenu() {
  const id nativeItem = GetNSMenuItem(this);
  if (nativeItem != nullptr) {
    objc_msgSend(nativeItem, sel_registerName("setTarget:"), {Target(nativeItem)});
    objc_msgSend(nativeItem, sel_registerName("setAction:"), {ActionSelector()});
    objc_msgSend(nativeItem, sel_registerName("setTag:"), {Event_CocoaTag()});
  }

  // Target is asked again here, even when no native item was found. A nil answer falls back to the
  // responder-chain object that would receive the action.
  id target = Target(nativeItem);
  if (target == nullptr) {
    target = cocoa::AsId(objc_msgSend(NSApp(), sel_registerName("targetForAction:to:from:"),
                                      {ActionSelector(), id{nullptr}, nativeItem}));
  }

  if (target == nullptr) {
    Enabled(false);
  } else {
    // Both questions are asked, and both validations sent when both are implemented: a target may
    // count on seeing either.
    const bool validatesMenuItem = RespondsTo(target, "validateMenuItem:");
    const bool validatesInterfaceItem = RespondsTo(target, "validateUserInterfaceItem:");
    if (!validatesMenuItem && !validatesInterfaceItem) {
      Enabled(true);
    } else {
      bool enable = false;
      if (validatesMenuItem) {
        // The call stands left of || so that each validation is sent even after an earlier one
        // said yes. The item is enabled when any answer is yes, as with NO from validateMenuItem:
        // and YES from validateUserInterfaceItem:.
        enable = cocoa::AsBool(
                     objc_msgSend(target, sel_registerName("validateMenuItem:"), {nativeItem})) ||
                 enable;
      }
      if (validatesInterfaceItem) {
        enable = cocoa::AsBool(objc_msgSend(target, sel_registerName("validateUserInterfaceItem:"),
                                            {nativeItem})) ||
                 enable;
      }
      Enabled(enable);
    }
  }

  Event_EnableMenu(target);
}

cocoa::SEL CocoaMenuItem::ActionSelector() {
  return cocoa::NSSelectorFromString(Event_ActionSelectorName());
}

id CocoaMenuItem::GetNSMenu(framework::MenuItem* menu) {
  if (menu == nullptr) return nullptr;
  if (menu == App().MenuBar()) return MainMenu();
  const id parentMenu = GetNSMenu(GetParentOf(menu));
  // Example: for the Edit menu the parent is the menu bar, so the main menu is searched for "Edit"
  // and that item's submenu is returned. Each deeper level adds one such call.
  const id nativeItem = ItemWithTitle(parentMenu, TitleOf(*menu));
  return cocoa::AsId(objc_msgSend(nativeItem, sel_registerName("submenu")));
}

id CocoaMenuItem::GetNSMenuItem(framework::MenuItem* item) {
  if (item == nullptr) return nullptr;
  const id nativeMenu = GetNSMenu(GetParentOf(item));
  if (nativeMenu == nullptr) return nullptr;
  return ItemWithTitle(nativeMenu, TitleOf(*item));
}

framework::MenuItem* CocoaMenuItem::GetParentOf(framework::MenuItem* item) {
  if (item == nullptr) return nullptr;
  framework::MenuItem* bar = App().MenuBar();
  if (bar == nullptr) return nullptr;
  // This is a depth-first search with an explicit stack, repeated over the tree on every call.
  // Only children that hold items are searched further, and the bar, being nobody's child, gets
  // nullptr.
  std::vector<framework::MenuItem*> stack{bar};
  while (!stack.empty()) {
    framework::MenuItem* menu = stack.back();
    stack.pop_back();
    for (int i = 0; i < menu->Count(); ++i) {
      framework::MenuItem* child = menu->Item(i);
      if (child == nullptr) continue;
      if (child == item) return menu;
      if (child->Count() > 0) stack.push_back(child);
    }
  }
  return nullptr;
}

id CocoaMenuItem::MainMenu() {
  return cocoa::AsId(objc_msgSend(NSApp(), sel_registerName("mainMenu")));
}

id CocoaMenuItem::NSApp() {
  return cocoa::AsId(objc_msgSend(cocoa::NSClassFromString("NSApplication"),
                                  sel_registerName("sharedApplication")));
}

bool CocoaMenuItem::IsEventImplemented(std::string_view eventName) const {
  const auto handled = HandledEvents();
  return std::find(handled.begin(), handled.end(), eventName) != handled.end();
}

}  // namespace nolv::CocoaMenu
