/*
 * Implements the shared application for the object-messaging layer: a class object registered at
 * static initialisation answers with the one process-wide NSApplication, whose Receive dispatches
 * each known selector to a C++ method. Setting the main menu, the About panel and activation go
 * through the installed platform backend. Action routing first resolves a receiver with
 * TargetForAction and only then sends the message, so SendAction and targetForAction:to:from:
 * always agree on who receives it.
 */
#include "platform/cocoa/ns_application.h"

#include "platform/backend.h"
#include "platform/cocoa/ns_menu.h"
#include "platform/framework/resource_folders.h"

namespace nolv::cocoa {

namespace {

// Each selector is registered once, on the first call to S(), and afterwards compared by identity
// in RespondsToSelector and Receive.
struct Selectors {
  SEL sharedApplication = sel_registerName("sharedApplication");
  SEL aboutPanel = sel_registerName("orderFrontStandardAboutPanel:");
  SEL activate = sel_registerName("activateIgnoringOtherApps:");
  SEL mainMenu = sel_registerName("mainMenu");
  SEL setMainMenu = sel_registerName("setMainMenu:");
  SEL sendAction = sel_registerName("sendAction:to:from:");
  SEL targetForAction = sel_registerName("targetForAction:to:from:");
};

const Selectors& S() {
  static const Selectors selectors;
  return selectors;
}

// A nil object implements nothing; otherwise the object's own RespondsToSelector decides.
bool Implements(id object, SEL action) {
  return object != nullptr && object->RespondsToSelector(action);
}

class NSApplicationClass : public NSObject {
 public:
  std::string_view ClassName() const override { return "NSApplication"; }
  bool RespondsToSelector(SEL sel) const override {
    return sel == S().sharedApplication || NSObject::RespondsToSelector(sel);
  }
  // Answers the shared application whatever the selector; only sharedApplication is advertised
  // through RespondsToSelector.
  ObjCValue Receive(SEL, std::span<const ObjCValue>) override {
    return static_cast<id>(&NSApplication::Shared());
  }
};

// Runs during static initialisation so that a lookup of the class by name finds this object before
// main starts.
[[maybe_unused]] const bool kRegistered = [] {
  // Never destroyed, as class objects are not: the registry may still hand it to code that runs
  // during static destruction.
  static NSApplicationClass* const classObject = new NSApplicationClass();
  RegisterClass("NSApplication", classObject);
  return true;
}();

}  // namespace

NSApplication& NSApplication::Shared() {
  static NSApplication* shared = new NSApplication();  // lives as long as the process
  return *shared;
}

bool NSApplication::RespondsToSelector(SEL sel) const {
  const Selectors& s = S();
  return sel == s.aboutPanel || sel == s.activate || sel == s.mainMenu || sel == s.setMainMenu ||
         sel == s.sendAction || sel == s.targetForAction || NSObject::RespondsToSelector(sel);
}

ObjCValue NSApplication::Receive(SEL sel, std::span<const ObjCValue> args) {
  const Selectors& s = S();
  if (sel == s.aboutPanel) {
    OrderFrontStandardAboutPanel();
    return {};
  }
  if (sel == s.activate) {
    ActivateIgnoringOtherApps(AsBool(ArgAt(args, 0)));
    return {};
  }
  // The stored pointer, nil when no menu has been set.
  if (sel == s.mainMenu) return static_cast<id>(mainMenu_);
  if (sel == s.setMainMenu) {
    // An argument that is not an NSMenu makes dynamic_cast yield nullptr, which clears the main
    // menu.
    SetMainMenu(dynamic_cast<NSMenu*>(AsId(ArgAt(args, 0))));
    return {};
  }
  if (sel == s.sendAction) {
    return SendAction(AsSel(ArgAt(args, 0)), AsId(ArgAt(args, 1)), AsId(ArgAt(args, 2)));
  }
  if (sel == s.targetForAction) {
    return TargetForAction(AsSel(ArgAt(args, 0)), AsId(ArgAt(args, 1)), AsId(ArgAt(args, 2)));
  }
  return {};
}

void NSApplication::SetMainMenu(NSMenu* menu) {
  mainMenu_ = menu;
  // Without a backend the menu is only recorded here, not shown.
  if (platform::HasBackend()) platform::CurrentBackend().Menus().ShowMainMenu(menu);
}

// Order of the search: the explicit target, then each responder of the backend's chain front to
// back, then the application itself; for a nil target and a chain of window then view where only
// the view implements the action, the view is returned.
id NSApplication::TargetForAction(SEL action, id target, id) const {
  if (action == nullptr) return nullptr;
  if (Implements(target, action)) return target;
  if (platform::HasBackend()) {
    for (id responder : platform::CurrentBackend().Responders().ResponderChain()) {
      if (Implements(responder, action)) return responder;
    }
  }
  // The application can be handed back as a mutable receiver even though this method is const.
  auto* self = const_cast<NSApplication*>(this);
  return Implements(self, action) ? self : nullptr;
}

bool NSApplication::SendAction(SEL action, id target, id sender) {
  id receiver = TargetForAction(action, target, sender);
  if (receiver == nullptr) return false;
  // The sender is passed as the only argument, as action messages take it.
  objc_msgSend(receiver, action, {sender});
  return true;
}

void NSApplication::OrderFrontStandardAboutPanel() {
  platform::AboutInfo info;
  info.name = "Nolv";
  info.version = NOLV_VERSION;
  // The backend draws Nolv's icon itself when no shipped one is found.
  info.iconPath = framework::FindResource("nolv.png").string();
  // Raises through CurrentBackend when no backend is installed, unlike SetMainMenu, which checks
  // first.
  platform::CurrentBackend().Application().ShowAboutPanel(info);
}

// The flag is ignored; the backend's Activate is called either way.
void NSApplication::ActivateIgnoringOtherApps(bool) {
  platform::CurrentBackend().Application().Activate();
}

}  // namespace nolv::cocoa
