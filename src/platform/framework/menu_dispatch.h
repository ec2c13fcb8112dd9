#pragma once
// The native side of the framework's menu commands: the object every framework-made native item
// targets until someone rebinds it, and the action it sends. Choosing such an item dispatches to
// the framework item behind the native sender (MenuItem::Dispatch).

#include "platform/cocoa/objc.h"

namespace nolv::framework {

// The framework's menu target; lives as long as the process.
cocoa::id MenuDispatcher();
// The action of framework-made native items ("nolvMenuItemAction:").
cocoa::SEL MenuDispatchAction();

}  // namespace nolv::framework
