#pragma once
// Responders and undo managers whose behaviour a test scripts: which action selectors a responder
// implements, whether it implements validateMenuItem: / validateUserInterfaceItem: and what they
// answer, whether it has an undo manager. Every message received is recorded with its arguments.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cocoa/objc.h"

namespace nolv::headless {

struct ReceivedMessage {
  std::string selector;
  std::vector<cocoa::ObjCValue> args;
};

// Records what it receives; shared by the scripted objects below.
class RecordingObject : public cocoa::NSObject {
 public:
  const std::vector<ReceivedMessage>& Received() const { return received_; }
  // The selectors received, in order.
  std::vector<std::string> ReceivedSelectors() const;
  // How often the selector was received.
  int CountReceived(std::string_view selector) const;
  void ClearReceived() { received_.clear(); }

 protected:
  void Record(cocoa::SEL sel, std::span<const cocoa::ObjCValue> args);

 private:
  std::vector<ReceivedMessage> received_;
};

class ScriptedUndoManager : public RecordingObject {
 public:
  explicit ScriptedUndoManager(bool canRedo = false, bool canUndo = false)
      : canRedo_(canRedo), canUndo_(canUndo) {}

  std::string_view ClassName() const override { return "NSUndoManager"; }
  bool RespondsToSelector(cocoa::SEL sel) const override;
  cocoa::ObjCValue Receive(cocoa::SEL sel, std::span<const cocoa::ObjCValue> args) override;

  void SetCanRedo(bool value) { canRedo_ = value; }
  void SetCanUndo(bool value) { canUndo_ = value; }

 private:
  bool canRedo_;
  bool canUndo_;
};

class ScriptedResponder : public RecordingObject {
 public:
  explicit ScriptedResponder(std::string name = "ScriptedResponder") : name_(std::move(name)) {}

  std::string_view ClassName() const override { return name_; }
  bool RespondsToSelector(cocoa::SEL sel) const override;
  cocoa::ObjCValue Receive(cocoa::SEL sel, std::span<const cocoa::ObjCValue> args) override;

  // Implements these action selectors ("undo:", "performClose:"); receiving one records it.
  ScriptedResponder& Implements(std::initializer_list<std::string_view> selectors);
  // Implements validateMenuItem: and answers `answer`.
  ScriptedResponder& ValidatesMenuItem(bool answer);
  // Implements validateUserInterfaceItem: and answers `answer`.
  ScriptedResponder& ValidatesUserInterfaceItem(bool answer);
  // Implements undoManager and answers `manager` (nil allowed).
  ScriptedResponder& HasUndoManager(cocoa::id manager);

 private:
  std::string name_;
  std::set<cocoa::SEL> actions_;
  std::optional<bool> validateMenuItem_;
  std::optional<bool> validateUserInterfaceItem_;
  std::optional<cocoa::id> undoManager_;
};

}  // namespace nolv::headless
