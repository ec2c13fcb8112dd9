#pragma once
// A framework Window as object messaging sees it (Window::Handle). The instance answers `screen`; the
// class object "NSWindow" answers the class message `setAllowsAutomaticWindowTabbing:` only where the
// platform groups windows into tabs on its own (never on X11; the headless backend can be told so).

#include <functional>
#include <string_view>

#include "platform/cocoa/objc.h"

namespace nolv::cocoa {

class NSWindow : public NSObject {
 public:
  // `screenId` answers platform::ScreenInfo::id of the screen that shows the window, or -1.
  explicit NSWindow(std::function<int()> screenId) : screenId_(std::move(screenId)) {}

  std::string_view ClassName() const override { return "NSWindow"; }
  bool RespondsToSelector(SEL sel) const override;
  // `screen`: the NSScreen that shows the window, nil when none does.
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override;

 private:
  std::function<int()> screenId_;
};

}  // namespace nolv::cocoa
