/*
 * Implements the recording and scripted answers of the headless test objects: each Receive shown
 * first records the selector name and a copy of the arguments, then answers what the test
 * configured. For each special selector, RespondsToSelector and Receive agree: a responder claims
 * validateMenuItem:, validateUserInterfaceItem: or undoManager only after the matching builder has
 * set a value, and otherwise defers to NSObject. The builder methods return the responder itself,
 * so a test can chain them before handing it to the code under test.
 */
#include "platform/headless/scripted_responder.h"

#include <algorithm>

namespace nolv::headless {

namespace {
// Selectors are compared by the value sel_registerName returns for a name, which is the same for
// the same name, so each comparison looks the name up again.
cocoa::SEL Sel(std::string_view name) { return cocoa::sel_registerName(name); }
}  // namespace

std::vector<std::string> RecordingObject::ReceivedSelectors() const {
  std::vector<std::string> names;
  for (const auto& message : received_) names.push_back(message.selector);
  return names;
}

int RecordingObject::CountReceived(std::string_view selector) const {
  // count_if yields the iterator difference type, narrowed here to int.
  return static_cast<int>(std::count_if(received_.begin(), received_.end(),
                                        [&](const auto& m) { return m.selector == selector; }));
}

void RecordingObject::Record(cocoa::SEL sel, std::span<const cocoa::ObjCValue> args) {
  // The selector is kept as its name, so ReceivedSelectors and CountReceived compare strings, and
  // the arguments are copied out of the span, which does not outlive the call.
  received_.push_back({std::string(cocoa::sel_getName(sel)), {args.begin(), args.end()}});
}

bool ScriptedUndoManager::RespondsToSelector(cocoa::SEL sel) const {
  return sel == Sel("canRedo") || sel == Sel("canUndo") || NSObject::RespondsToSelector(sel);
}

cocoa::ObjCValue ScriptedUndoManager::Receive(cocoa::SEL sel,
                                              std::span<const cocoa::ObjCValue> args) {
  Record(sel, args);
  // Answers the flags from the constructor or from SetCanRedo/SetCanUndo; any other selector is
  // still recorded and answers an empty value.
  if (sel == Sel("canRedo")) return canRedo_;
  if (sel == Sel("canUndo")) return canUndo_;
  return {};
}

bool ScriptedResponder::RespondsToSelector(cocoa::SEL sel) const {
  // Action selectors added by Implements are claimed before the special selectors are checked.
  if (actions_.count(sel) != 0) return true;
  if (sel == Sel("validateMenuItem:")) return validateMenuItem_.has_value();
  if (sel == Sel("validateUserInterfaceItem:")) return validateUserInterfaceItem_.has_value();
  if (sel == Sel("undoManager")) return undoManager_.has_value();
  return NSObject::RespondsToSelector(sel);
}

cocoa::ObjCValue ScriptedResponder::Receive(cocoa::SEL sel,
                                            std::span<const cocoa::ObjCValue> args) {
  Record(sel, args);
  // The value_or defaults apply only when a selector arrives that RespondsToSelector did not
  // claim.
  if (sel == Sel("validateMenuItem:")) return validateMenuItem_.value_or(false);
  if (sel == Sel("validateUserInterfaceItem:")) return validateUserInterfaceItem_.value_or(false);
  if (sel == Sel("undoManager")) return undoManager_.value_or(nullptr);
  return {};
}

ScriptedResponder& ScriptedResponder::Implements(
    std::initializer_list<std::string_view> selectors) {
  // The set collapses duplicates, so naming a selector twice has no further effect.
  for (auto name : selectors) actions_.insert(Sel(name));
  return *this;
}

ScriptedResponder& ScriptedResponder::ValidatesMenuItem(bool answer) {
  validateMenuItem_ = answer;
  return *this;
}

ScriptedResponder& ScriptedResponder::ValidatesUserInterfaceItem(bool answer) {
  validateUserInterfaceItem_ = answer;
  return *this;
}

ScriptedResponder& ScriptedResponder::HasUndoManager(cocoa::id manager) {
  undoManager_ = manager;
  return *this;
}

}  // namespace nolv::headless
