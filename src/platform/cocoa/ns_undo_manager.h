#pragma once
// An undo manager as object messaging sees it: `canUndo`, `canRedo`, `undo`, `redo`, answered by
// functions its maker supplies (a backend wraps its text widgets' undo state; tests script it).

#include <functional>
#include <string_view>

#include "platform/cocoa/objc.h"

namespace nolv::cocoa {

class NSUndoManager : public NSObject {
 public:
  struct Hooks {
    std::function<bool()> canUndo;  // missing: NO
    std::function<bool()> canRedo;  // missing: NO
    std::function<void()> undo;     // missing: does nothing
    std::function<void()> redo;     // missing: does nothing
  };

  NSUndoManager() = default;
  explicit NSUndoManager(Hooks hooks) : hooks_(std::move(hooks)) {}

  std::string_view ClassName() const override { return "NSUndoManager"; }
  bool RespondsToSelector(SEL sel) const override;
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override;

  Hooks& GetHooks() { return hooks_; }

 private:
  Hooks hooks_;
};

}  // namespace nolv::cocoa
