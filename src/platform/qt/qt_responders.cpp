/*
 * Builds, on each request, a chain of objects that answer the cocoa layer's messages under AppKit
 * class names: the focused Qt text field, then the active Nolv window, then the application. Each
 * object matches selectors by comparing them, acts on the Qt widgets it can reach, and answers
 * validateMenuItem: from those widgets' state at the moment it is asked. Text state is read
 * through TextEditing, which holds a QPointer, so a widget destroyed after the chain was built
 * reads as null and every query about it answers NO. The window responder looks up its peer
 * through QtWindows again for each message instead of keeping it.
 */
#include "platform/qt/qt_responders.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include <memory>

#include "platform/cocoa/ns_menu_item.h"
#include "platform/cocoa/ns_undo_manager.h"
#include "platform/qt/qt_window_peer.h"
#include "platform/qt/qt_windows.h"

namespace nolv::qt {

namespace {
using cocoa::AsId;
using cocoa::ObjCValue;
using cocoa::SEL;

// Every comparison below uses == on the results, so it relies on one name always yielding the same
// SEL.
SEL Sel(std::string_view name) { return cocoa::sel_registerName(name); }

// The action a validation message asks about: the sender's action (a menu item), nil otherwise.
SEL ActionOfSender(std::span<const ObjCValue> args) {
  // A message with no sender has no action, so validation falls through to the default answers
  // below.
  if (args.empty()) return nullptr;
  // Any sender that is not an NSMenuItem also gives nil.
  auto* item = dynamic_cast<cocoa::NSMenuItem*>(AsId(args[0]));
  return item != nullptr ? item->Action() : nullptr;
}

// Undo state and commands of a Qt text widget; all answers NO for any other widget.
struct TextEditing {
  QPointer<QWidget> widget;

  // A read-only widget answers NO even when its document still has undo history.
  bool CanUndo() const {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return !line->isReadOnly() && line->isUndoAvailable();
    if (auto* text = qobject_cast<QTextEdit*>(widget)) return !text->isReadOnly() && text->document()->isUndoAvailable();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return !plain->isReadOnly() && plain->document()->isUndoAvailable();
    return false;
  }
  bool CanRedo() const {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return !line->isReadOnly() && line->isRedoAvailable();
    if (auto* text = qobject_cast<QTextEdit*>(widget)) return !text->isReadOnly() && text->document()->isRedoAvailable();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return !plain->isReadOnly() && plain->document()->isRedoAvailable();
    return false;
  }
  // Decides whether Select All is enabled; a widget that is not a text widget has no text.
  bool HasText() const {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return !line->text().isEmpty();
    if (auto* text = qobject_cast<QTextEdit*>(widget)) return !text->document()->isEmpty();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return !plain->document()->isEmpty();
    return false;
  }
  // At most one cast succeeds, because none of these three Qt classes derives from another; a null
  // widget matches none of them, so nothing happens.
  void Undo() const {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->undo();
    if (auto* text = qobject_cast<QTextEdit*>(widget)) text->undo();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) plain->undo();
  }
  void Redo() const {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->redo();
    if (auto* text = qobject_cast<QTextEdit*>(widget)) text->redo();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) plain->redo();
  }
  void SelectAll() const {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->selectAll();
    if (auto* text = qobject_cast<QTextEdit*>(widget)) text->selectAll();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) plain->selectAll();
  }
  // Static and taking a raw pointer, so the chain can decide whether the focus widget gets a
  // TextEditing before one is built.
  static bool IsText(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QTextEdit*>(w) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(w) != nullptr;
  }
};

// Each hook captures its own copy of `text`, and every copy's QPointer follows the same widget, so
// the manager reads the widget's live state at each call instead of a snapshot.
std::unique_ptr<cocoa::NSUndoManager> MakeUndoManager(TextEditing text) {
  cocoa::NSUndoManager::Hooks hooks;
  hooks.canUndo = [text] { return text.CanUndo(); };
  hooks.canRedo = [text] { return text.CanRedo(); };
  hooks.undo = [text] { text.Undo(); };
  hooks.redo = [text] { text.Redo(); };
  return std::make_unique<cocoa::NSUndoManager>(std::move(hooks));
}

// The focused text field.
class QtTextResponder : public cocoa::NSObject {
 public:
  // text_ is declared before undoManager_ and so is initialised first; MakeUndoManager then copies
  // a pointer that is already set. Reordering the members would give it an empty one.
  explicit QtTextResponder(QWidget* widget) : text_{widget}, undoManager_(MakeUndoManager(text_)) {}
  std::string_view ClassName() const override { return "NSTextView"; }
  bool RespondsToSelector(SEL sel) const override {
    return sel == Sel("undo:") || sel == Sel("redo:") || sel == Sel("selectAll:") ||
           sel == Sel("undoManager") || sel == Sel("validateMenuItem:") || NSObject::RespondsToSelector(sel);
  }
  // undo:, redo: and selectAll: act and then fall through to the empty return value. For example,
  // validating an undo: item on a QLineEdit with no history answers NO.
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override {
    if (sel == Sel("undo:")) text_.Undo();
    if (sel == Sel("redo:")) text_.Redo();
    if (sel == Sel("selectAll:")) text_.SelectAll();
    if (sel == Sel("undoManager")) return static_cast<cocoa::id>(undoManager_.get());
    if (sel == Sel("validateMenuItem:")) {
      const SEL action = ActionOfSender(args);
      if (action == Sel("undo:")) return text_.CanUndo();
      if (action == Sel("redo:")) return text_.CanRedo();
      if (action == Sel("selectAll:")) return text_.HasText();
      // Any other action answers YES.
      return true;
    }
    return {};
  }

 private:
  TextEditing text_;
  std::unique_ptr<cocoa::NSUndoManager> undoManager_;
};

// The active Nolv window. Its undo manager answers for the focused text field, NO without one.
class QtWindowResponder : public cocoa::NSObject {
 public:
  // text_ is set only when the focus is a text widget; otherwise its QPointer is null and undo,
  // redo and their validation answer NO. The member order also matters here, as in
  // QtTextResponder.
  QtWindowResponder(QtWindows& windows, QtWindowPeer* peer, QWidget* focus)
      : windows_(windows), widget_(peer->Widget()), text_{TextEditing::IsText(focus) ? focus : nullptr},
        undoManager_(MakeUndoManager(text_)) {}
  std::string_view ClassName() const override { return "NSWindow"; }
  bool RespondsToSelector(SEL sel) const override {
    return sel == Sel("performClose:") || sel == Sel("performMiniaturize:") ||
           sel == Sel("performZoom:") || sel == Sel("undo:") || sel == Sel("redo:") ||
           sel == Sel("undoManager") || sel == Sel("validateMenuItem:") || NSObject::RespondsToSelector(sel);
  }
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override {
    // Looked up for each message: once the window no longer maps to a peer, commands do nothing
    // and validation answers NO, while undoManager still answers.
    QtWindowPeer* peer = Peer();
    if (sel == Sel("undoManager")) return static_cast<cocoa::id>(undoManager_.get());
    if (sel == Sel("validateMenuItem:")) return Validate(peer, ActionOfSender(args));
    if (peer == nullptr) return {};
    // Like the title bar's buttons, which the window may not have: the commands do only what they
    // could do.
    if (sel == Sel("performClose:") && peer->Model().hasCloseButton) peer->RequestClose();
    if (sel == Sel("performMiniaturize:") && peer->Model().hasMinimizeButton) peer->Minimize();
    // Zoomable needs both a resizable window and a maximise button, the same condition under which
    // the peer's Update shows that button.
    if (sel == Sel("performZoom:") && Zoomable(*peer)) peer->ToggleZoom();
    if (sel == Sel("undo:")) text_.Undo();
    if (sel == Sel("redo:")) text_.Redo();
    return {};
  }

 private:
  static bool Zoomable(const QtWindowPeer& peer) {
    return peer.Model().resizeable && peer.Model().hasMaximizeButton;
  }
  // Without a peer every action answers NO, including undo: and redo:.
  bool Validate(QtWindowPeer* peer, SEL action) const {
    if (peer == nullptr) return false;
    if (action == Sel("performClose:")) return peer->Model().hasCloseButton;
    if (action == Sel("performMiniaturize:")) return peer->Model().hasMinimizeButton;
    if (action == Sel("performZoom:")) return Zoomable(*peer);
    if (action == Sel("undo:")) return text_.CanUndo();
    if (action == Sel("redo:")) return text_.CanRedo();
    return true;
  }
  QtWindowPeer* Peer() const { return windows_.PeerOf(widget_.data()); }

  QtWindows& windows_;
  QPointer<QWidget> widget_;
  TextEditing text_;
  std::unique_ptr<cocoa::NSUndoManager> undoManager_;
};

// The application: brings every visible Nolv window to the front.
class QtApplicationResponder : public cocoa::NSObject {
 public:
  explicit QtApplicationResponder(QtWindows& windows) : windows_(windows) {}
  std::string_view ClassName() const override { return "NSResponder"; }
  bool RespondsToSelector(SEL sel) const override {
    return sel == Sel("arrangeInFront:") || NSObject::RespondsToSelector(sel);
  }
  // Raises every visible window in the order Peers() gives and then activates only the last one
  // raised. For windows A, B (hidden) and C, A and then C are raised, and C ends up on top with
  // the focus.
  ObjCValue Receive(SEL sel, std::span<const ObjCValue>) override {
    if (sel != Sel("arrangeInFront:")) return {};
    QWidget* last = nullptr;
    for (QtWindowPeer* peer : windows_.Peers()) {
      QWidget* window = peer->Widget();
      if (window != nullptr && window->isVisible()) {
        window->raise();
        last = window;
      }
    }
    if (last != nullptr) last->activateWindow();
    return {};
  }

 private:
  QtWindows& windows_;
};
}  // namespace

// The most specific responder comes first, and the application responder is always last.
std::vector<cocoa::id> QtResponders::ResponderChain() {
  std::vector<cocoa::id> chain;
  // With no Qt application there is nothing to query, so the chain is empty.
  if (QCoreApplication::instance() == nullptr) return chain;
  QWidget* focus = QApplication::focusWidget();
  QtWindowPeer* peer = windows_.PeerOf(QApplication::activeWindow());
  // When the active window belongs to no peer, the window that holds the focus is used instead.
  if (peer == nullptr && focus != nullptr) peer = windows_.PeerOf(focus);
  // A text responder is added only when the field belongs to the chosen peer's window. When no
  // peer was found both sides are null, so a focused field outside every Nolv window still gets
  // one.
  if (focus != nullptr && TextEditing::IsText(focus) && windows_.PeerOf(focus) == peer) {
    chain.push_back(cocoa::Autorelease(std::make_unique<QtTextResponder>(focus)));
  }
  if (peer != nullptr) {
    chain.push_back(cocoa::Autorelease(std::make_unique<QtWindowResponder>(windows_, peer, focus)));
  }
  chain.push_back(cocoa::Autorelease(std::make_unique<QtApplicationResponder>(windows_)));
  return chain;
}

}  // namespace nolv::qt
