/*
 * Implements the NSWindow class object and the messages to window instances. The class object
 * offers `setAllowsAutomaticWindowTabbing:` only when a backend exists and its windows support
 * automatic tabbing, and then hands the argument, read with AsBool, straight to the backend. A
 * window answers `screen` by asking its callback for a screen id and turning it into the shared
 * NSScreen object.
 */
#include "platform/cocoa/ns_window.h"

#include "platform/backend.h"
#include "platform/cocoa/ns_screen.h"

namespace nolv::cocoa {

namespace {

SEL AllowsTabbingSelector() { return sel_registerName("setAllowsAutomaticWindowTabbing:"); }

class NSWindowClass : public NSObject {
 public:
  std::string_view ClassName() const override { return "NSWindow"; }
  bool RespondsToSelector(SEL sel) const override {
    if (sel == AllowsTabbingSelector()) {
      return platform::HasBackend() && platform::CurrentBackend().Windows().SupportsAutomaticTabbing();
    }
    return NSObject::RespondsToSelector(sel);
  }
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override {
    // Only reached once RespondsToSelector has confirmed a backend, so CurrentBackend is not
    // called without one.
    if (sel == AllowsTabbingSelector()) {
      platform::CurrentBackend().Windows().SetAllowsAutomaticTabbing(AsBool(ArgAt(args, 0)));
    }
    return {};
  }
};

[[maybe_unused]] const bool registered = [] {
  // Never destroyed, as class objects are not: the registry may still hand it to code that runs
  // during static destruction.
  static NSWindowClass* const classObject = new NSWindowClass();
  RegisterClass("NSWindow", classObject);
  return true;
}();

}  // namespace

bool NSWindow::RespondsToSelector(SEL sel) const {
  return sel == sel_registerName("screen") || NSObject::RespondsToSelector(sel);
}

ObjCValue NSWindow::Receive(SEL sel, std::span<const ObjCValue>) {
  if (sel == sel_registerName("screen"))
    return static_cast<id>(NSScreen::ForId(screenId_ ? screenId_() : -1));
  return {};
}

}  // namespace nolv::cocoa
