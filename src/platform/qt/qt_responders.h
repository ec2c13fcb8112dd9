#pragma once
// The responder chain over Qt widgets: the focused text field (undo, redo, select all with its own
// undo state), then the active Nolv window (close, minimise, zoom, and undo/redo through an undo
// manager that reports the focused field's state), then the application (bring all to front).
// Each object validates its actions as AppKit's do: a window without a close button cannot be closed
// from the menu, nothing can be undone when nothing is undoable.

#include "platform/services/responder_service.h"

namespace nolv::qt {

class QtWindows;

class QtResponders : public platform::ResponderService {
 public:
  explicit QtResponders(QtWindows& windows) : windows_(windows) {}
  // Objects made anew at every call and released with the current event's autorelease pool.
  std::vector<cocoa::id> ResponderChain() override;

 private:
  QtWindows& windows_;
};

}  // namespace nolv::qt
