#pragma once
#include <vector>

#include "platform/cocoa/objc.h"

namespace nolv::platform {

// The chain of objects that receive action messages sent with a nil target ("undo:",
// "performClose:"): first responder first (the focused control), then its window, then the
// application. The objects are not owned and live at least until the current event ends.
class ResponderService {
 public:
  virtual ~ResponderService() = default;
  virtual std::vector<cocoa::id> ResponderChain() = 0;
};

}  // namespace nolv::platform
