#pragma once
// The shared application as object messaging sees it. The class object "NSApplication" answers
// `sharedApplication` (one object for the whole process). The object answers:
//   orderFrontStandardAboutPanel:  the About panel with the application's name, version and icon
//   activateIgnoringOtherApps:     brings the application to the front
//   mainMenu / setMainMenu:        the native main menu (setting it shows it through the backend)
//   sendAction:to:from:            delivers an action message; YES when some object received it
//   targetForAction:to:from:       the object that would receive it, or nil
// Targets follow AppKit's rule: an explicit target that implements the action receives it;
// otherwise (nil target, or one that does not implement it) the first object of the responder chain
// that implements it, the shared application itself last.

#include <string_view>

#include "platform/cocoa/objc.h"

namespace nolv::cocoa {

class NSMenu;

class NSApplication : public NSObject {
 public:
  // The shared application; the same object that `sharedApplication` answers.
  static NSApplication& Shared();

  std::string_view ClassName() const override { return "NSApplication"; }
  bool RespondsToSelector(SEL sel) const override;
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override;

  NSMenu* MainMenu() const { return mainMenu_; }
  // Makes `menu` the main menu (nullptr: none) and hands it to the backend to show.
  void SetMainMenu(NSMenu* menu);

  id TargetForAction(SEL action, id target, id sender) const;
  // Raises what the receiver raises.
  bool SendAction(SEL action, id target, id sender);

  void OrderFrontStandardAboutPanel();
  void ActivateIgnoringOtherApps(bool flag);

 private:
  NSApplication() = default;

  NSMenu* mainMenu_ = nullptr;
};

}  // namespace nolv::cocoa
