/*
 * Provides one process-wide native target and one registered action. The target turns a received
 * action into MenuItem::Dispatch on the framework item behind the sending native item.
 */
#include "platform/framework/menu_dispatch.h"

#include "platform/cocoa/ns_menu_item.h"
#include "platform/framework/menu_item.h"

namespace nolv::framework {

namespace {

class MenuDispatcherObject : public cocoa::NSObject {
 public:
  std::string_view ClassName() const override { return "NolvMenuDispatcher"; }
  bool RespondsToSelector(cocoa::SEL sel) const override {
    return sel == MenuDispatchAction() || NSObject::RespondsToSelector(sel);
  }
  cocoa::ObjCValue Receive(cocoa::SEL, std::span<const cocoa::ObjCValue> args) override {
    auto* sender = dynamic_cast<cocoa::NSMenuItem*>(args.empty() ? nullptr : cocoa::AsId(args[0]));
    MenuItem* item = sender != nullptr ? sender->FrameworkItem() : nullptr;
    // Answers false when there is no argument, the sender is not a native menu item, or no
    // framework item is behind it.
    if (item == nullptr) return false;
    return item->Dispatch();
  }
};

}  // namespace

cocoa::id MenuDispatcher() {
  static MenuDispatcherObject dispatcher;
  return &dispatcher;
}

cocoa::SEL MenuDispatchAction() {
  static const cocoa::SEL action = cocoa::sel_registerName("nolvMenuItemAction:");
  return action;
}

}  // namespace nolv::framework
