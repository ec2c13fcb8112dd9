/*
 * Keeps a window's settings in a model until a native peer exists, then forwards changes to that
 * peer. EnsurePeer creates the peer lazily, from Constructor or Show, and replays the pending
 * frame, each control's state and the menu bar into it. The size and bounds getters read the
 * peer's frame when there is a peer, otherwise the pending frame or the model. Controls are owned
 * in a vector and found by name, and peer callbacks route user actions to the control of that name
 * and kind. Closing is one-way: closed_ blocks later Show calls and control updates.
 */
#include "platform/framework/window.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/cocoa/ns_window.h"
#include "platform/framework/check_box.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/push_button.h"
#include "platform/framework/text.h"
#include "platform/framework/truncate.h"

namespace nolv::framework {

Window::Window() {
  CheckMainThread("Window.Constructor");
  // The handle asks for the screen id each time it is needed, so it gives -1 until a peer exists.
  handle_ = std::make_unique<cocoa::NSWindow>([this] { return peer_ ? peer_->ScreenId() : -1; });
}

// The peer goes first: it may still hold the controls' native side.
Window::~Window() { peer_.reset(); }

void Window::Constructor() {
  CheckMainThread("Window.Constructor");
  // Runs at most once, in this order: layout, controls, peer, the Open event, and then showing the
  // window if it is visible.
  if (constructed_) return;
  constructed_ = true;
  Layout();
  CreateControls();
  EnsurePeer();
  Event_Open();
  // Open may have hidden or closed the window, so both flags are checked again here.
  if (visible_ && !closed_) peer_->Show();
}

void Window::Title(std::string value) { Set("Window.Title", &Model::title, std::move(value)); }

void Window::MenuBar(class MenuBar* value) {
  CheckMainThread("Window.MenuBar");
  if (menuBar_ == value) return;
  menuBar_ = value;
  if (peer_) PushMenuBar();
}

// A null menu bar clears the native menu.
void Window::PushMenuBar() { peer_->SetMenuBar(menuBar_ != nullptr ? menuBar_->NativeMenu() : nullptr); }

int Window::Width() const {
  CheckMainThread("Window.Width");
  // The native frame is in doubles; a width of 640.7 reads as 640.
  return peer_ ? TruncateToInt(peer_->Frame().width) : model_.width;
}

int Window::Height() const {
  CheckMainThread("Window.Height");
  return peer_ ? TruncateToInt(peer_->Frame().height) : model_.height;
}

void Window::Width(int value) {
  CheckMainThread("Window.Width");
  // The other side keeps its current value, so Width(800) leaves the height alone.
  ResizeContent(value, Height());
}

void Window::Height(int value) {
  CheckMainThread("Window.Height");
  ResizeContent(Width(), value);
}

void Window::ResizeContent(int width, int height) {
  model_.width = width;
  model_.height = height;
  if (peer_) {
    platform::WindowFrame frame = peer_->Frame();
    frame.width = width;
    frame.height = height;
    peer_->SetFrame(frame);
  } else if (pendingFrame_) {
    pendingFrame_->width = width;
    pendingFrame_->height = height;
  }
}

void Window::MinWidth(int value) { Set("Window.MinWidth", &Model::minWidth, value); }
void Window::MinHeight(int value) { Set("Window.MinHeight", &Model::minHeight, value); }
void Window::MaximumWidth(int value) { Set("Window.MaximumWidth", &Model::maxWidth, value); }
void Window::MaximumHeight(int value) { Set("Window.MaximumHeight", &Model::maxHeight, value); }

void Window::Visible(bool value) {
  CheckMainThread("Window.Visible");
  if (visible_ == value) return;
  visible_ = value;
  if (!peer_ || closed_) return;
  if (value) {
    peer_->Show();
  } else {
    peer_->Hide();
  }
}

RealRect Window::Bounds() const {
  CheckMainThread("Window.Bounds");
  if (peer_) {
    const platform::WindowFrame frame = peer_->Frame();
    return RealRect(frame.left, frame.top, frame.width, frame.height);
  }
  if (pendingFrame_) {
    return RealRect(pendingFrame_->left, pendingFrame_->top, pendingFrame_->width, pendingFrame_->height);
  }
  return RealRect(0, 0, model_.width, model_.height);
}

void Window::Bounds(const RealRect& bounds) {
  CheckMainThread("Window.Bounds");
  platform::WindowFrame frame;
  frame.left = bounds.Left();
  frame.top = bounds.Top();
  // Sizes are raised to the minimum; a width of 50 with minWidth 100 becomes 100.
  frame.width = std::max(bounds.Width(), static_cast<double>(model_.minWidth));
  frame.height = std::max(bounds.Height(), static_cast<double>(model_.minHeight));
  model_.width = TruncateToInt(frame.width);
  model_.height = TruncateToInt(frame.height);
  if (peer_) {
    peer_->SetFrame(frame);
  } else {
    // Held here until EnsurePeer applies it to the new peer.
    pendingFrame_ = std::make_unique<platform::WindowFrame>(frame);
  }
}

cocoa::id Window::Handle() const {
  CheckMainThread("Window.Handle");
  return handle_.get();
}

void Window::Show() {
  CheckMainThread("Window.Show");
  // A closed window cannot be shown again.
  if (closed_) return;
  visible_ = true;
  EnsurePeer();
  peer_->Show();
}

void Window::Close() {
  CheckMainThread("Window.Close");
  if (closed_) return;
  closed_ = true;
  visible_ = false;
  if (peer_) peer_->Close();
}

bool Window::IsFrontmost() const {
  CheckMainThread("Window.IsFrontmost");
  return peer_ && !closed_ && peer_->IsFrontmost();
}

void Window::AddControl(std::unique_ptr<class Control> control, std::string name) {
  // Names are unique within a window; for a duplicate, the exception is raised and the unique_ptr
  // still frees the control.
  if (ControlNamed(name) != nullptr) {
    throw RuntimeException("The window already has a control named '" + name + "'.");
  }
  control->window_ = this;
  control->model_.name = std::move(name);
  controls_.push_back(std::move(control));
  // Without a peer, the state is sent later by EnsurePeer.
  if (peer_) peer_->UpdateControl(controls_.back()->State());
}

Control* Window::ControlNamed(std::string_view name) const {
  CheckMainThread("Window.ControlNamed");
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

Control& Window::ControlAt(int index) const {
  CheckMainThread("Window.ControlAt");
  // Valid indexes run from 0 to ControlCount() - 1.
  if (index < 0 || index >= ControlCount()) {
    throw OutOfBoundsException("Control " + Str(index) + " does not exist.");
  }
  return *controls_[static_cast<std::size_t>(index)];
}

void Window::_ControlChanged(const class Control& control) {
  CheckMainThread("Window._ControlChanged");
  // Changes made after Close are not forwarded to the peer.
  if (peer_ && !closed_) peer_->UpdateControl(control.State());
}

void Window::EnsurePeer() {
  if (peer_) return;
  // The peer is created from the model first; the pending frame then overrides its size and
  // position.
  peer_ = platform::CurrentBackend().Windows().CreateWindowPeer(*this, model_);
  if (pendingFrame_) {
    peer_->SetFrame(*pendingFrame_);
    pendingFrame_.reset();
  }
  for (const auto& control : controls_) peer_->UpdateControl(control->State());
  PushMenuBar();
}

// --- What the user did -------------------------------------------------------------------------

void Window::PeerCheckBoxChanged(std::string_view name, int visualState) {
  // Names that are missing, or that belong to another kind of control, are ignored.
  if (auto* box = dynamic_cast<CheckBox*>(ControlNamed(name))) box->VisualState(visualState);
}

void Window::PeerPopupChanged(std::string_view name, int listIndex) {
  if (auto* popup = dynamic_cast<PopupMenu*>(ControlNamed(name))) popup->ListIndex(listIndex);
}

void Window::PeerButtonPressed(std::string_view name) {
  if (auto* button = dynamic_cast<PushButton*>(ControlNamed(name))) button->Push();
}

bool Window::PeerCloseRequested() {
  // A window without a close button closes only from its own code (its buttons).
  if (closed_) return true;
  // Returning false keeps the window open.
  if (!model_.hasCloseButton) return false;
  Close();
  return true;
}

}  // namespace nolv::framework
