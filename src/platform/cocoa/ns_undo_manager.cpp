/*
 * Answers undo-manager messages from the Hooks its maker supplied. A hook left empty makes its
 * query answer NO and its action do nothing.
 */
#include "platform/cocoa/ns_undo_manager.h"

namespace nolv::cocoa {

bool NSUndoManager::RespondsToSelector(SEL sel) const {
  return sel == sel_registerName("canUndo") || sel == sel_registerName("canRedo") ||
         sel == sel_registerName("undo") || sel == sel_registerName("redo") ||
         NSObject::RespondsToSelector(sel);
}

ObjCValue NSUndoManager::Receive(SEL sel, std::span<const ObjCValue>) {
  if (sel == sel_registerName("canUndo")) return hooks_.canUndo ? hooks_.canUndo() : false;
  if (sel == sel_registerName("canRedo")) return hooks_.canRedo ? hooks_.canRedo() : false;
  if (sel == sel_registerName("undo")) {
    if (hooks_.undo) hooks_.undo();
  } else if (sel == sel_registerName("redo")) {
    if (hooks_.redo) hooks_.redo();
  }
  // `undo` and `redo` answer an empty value.
  return {};
}

}  // namespace nolv::cocoa
