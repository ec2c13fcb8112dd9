/*
 * Implements the NSScreen class object and the NSScreen instances, one per screen id. Each
 * `screens` or `mainScreen` message to the class object reads the backend's current screen list
 * anew and maps every entry through NSScreen::ForId. ForId keeps a process-wide map, so it hands
 * back the same object for the same id, and pointers answered here compare equal to a window's
 * `screen` answer.
 */
#include "platform/cocoa/ns_screen.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/cocoa/ns_array.h"

namespace nolv::cocoa {

namespace {

class NSScreenClass : public NSObject {
 public:
  std::string_view ClassName() const override { return "NSScreen"; }
  bool RespondsToSelector(SEL sel) const override {
    return sel == sel_registerName("screens") || sel == sel_registerName("mainScreen") ||
           NSObject::RespondsToSelector(sel);
  }
  // objc_msgSend only delivers selectors that RespondsToSelector accepts, and it answers
  // respondsToSelector: itself, so any selector other than mainScreen reaching here is `screens`.
  ObjCValue Receive(SEL sel, std::span<const ObjCValue>) override {
    std::vector<id> screens;
    for (const platform::ScreenInfo& info : platform::CurrentBackend().Screens().Screens()) {
      screens.push_back(NSScreen::ForId(info.id));
    }
    // The first screen in the backend's list counts as the main one; with no screens the answer is
    // nil.
    if (sel == sel_registerName("mainScreen")) return screens.empty() ? nullptr : screens.front();
    return Autorelease(std::make_unique<NSArray>(std::move(screens)));
  }
};

[[maybe_unused]] const bool registered = [] {
  // Never destroyed, as class objects are not: the registry may still hand it to code that runs
  // during static destruction.
  static NSScreenClass* const classObject = new NSScreenClass();
  RegisterClass("NSScreen", classObject);
  return true;
}();

}  // namespace

NSScreen* NSScreen::ForId(int screenId) {
  if (screenId == -1) return nullptr;
  static std::map<int, std::unique_ptr<NSScreen>> screens;
  // operator[] adds an empty slot for an id not seen before, which the next line fills.
  auto& screen = screens[screenId];
  if (!screen) screen = std::make_unique<NSScreen>(screenId);
  return screen.get();
}

}  // namespace nolv::cocoa
