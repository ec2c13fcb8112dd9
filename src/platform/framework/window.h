#pragma once
// The framework's window. A Window holds its own state and its controls, and creates its native side
// (a platform::WindowPeer) on demand: a window exists, with its title and controls, before anything is
// shown. Subclasses handle the construction events Layout and CreateControls and the Open event.
//
// Construction runs in two phases because events are virtual: make the object, then call
// Constructor() (NewWindow<T>() does both), which raises Layout, then CreateControls, then creates the
// native window with its controls and raises Open, and finally shows the window when Visible is true.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cocoa/objc.h"
#include "platform/framework/control.h"
#include "platform/framework/real_rect.h"
#include "platform/services/window_service.h"

namespace nolv::cocoa {
class NSWindow;
}

namespace nolv::framework {

class MenuBar;

class Window : private platform::WindowPeerClient {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  // The construction sequence (see above). Runs once; later calls do nothing. What an event raises
  // propagates; the window is then left as far as it got.
  void Constructor();

  // --- Properties -------------------------------------------------------------------------------
  const std::string& Title() const { return model_.title; }
  void Title(std::string value);
  // The window's menu bar; not owned (the application's menu bar outlives its windows).
  class MenuBar* MenuBar() const { return menuBar_; }
  void MenuBar(class MenuBar* value);

  // Content size in points. While the native window exists they read what the system has.
  int Width() const;
  void Width(int value);
  int Height() const;
  void Height(int value);
  int MinWidth() const { return model_.minWidth; }
  void MinWidth(int value);
  int MinHeight() const { return model_.minHeight; }
  void MinHeight(int value);
  int MinimumWidth() const { return MinWidth(); }
  void MinimumWidth(int value) { MinWidth(value); }
  int MinimumHeight() const { return MinHeight(); }
  void MinimumHeight(int value) { MinHeight(value); }
  int MaximumWidth() const { return model_.maxWidth; }
  void MaximumWidth(int value);
  int MaximumHeight() const { return model_.maxHeight; }
  void MaximumHeight(int value);

  int Type() const { return model_.type; }
  void Type(int value) { SetWindowValue(&platform::WindowModel::type, value); }
  bool HasCloseButton() const { return model_.hasCloseButton; }
  void HasCloseButton(bool value) { SetWindowValue(&platform::WindowModel::hasCloseButton, value); }
  bool HasMaximizeButton() const { return model_.hasMaximizeButton; }
  void HasMaximizeButton(bool value) { SetWindowValue(&platform::WindowModel::hasMaximizeButton, value); }
  bool HasMinimizeButton() const { return model_.hasMinimizeButton; }
  void HasMinimizeButton(bool value) { SetWindowValue(&platform::WindowModel::hasMinimizeButton, value); }
  bool HasFullScreenButton() const { return model_.hasFullScreenButton; }
  void HasFullScreenButton(bool value) {
    SetWindowValue(&platform::WindowModel::hasFullScreenButton, value);
  }
  bool Resizeable() const { return model_.resizeable; }
  void Resizeable(bool value) { SetWindowValue(&platform::WindowModel::resizeable, value); }
  bool Composite() const { return model_.composite; }
  void Composite(bool value) { SetWindowValue(&platform::WindowModel::composite, value); }
  int MacProcID() const { return model_.macProcID; }
  void MacProcID(int value) { SetWindowValue(&platform::WindowModel::macProcID, value); }
  bool FullScreen() const { return model_.fullScreen; }
  void FullScreen(bool value) { SetWindowValue(&platform::WindowModel::fullScreen, value); }
  int DefaultLocation() const { return model_.defaultLocation; }
  void DefaultLocation(int value) { SetWindowValue(&platform::WindowModel::defaultLocation, value); }
  bool HasBackgroundColor() const { return model_.hasBackgroundColor; }
  void HasBackgroundColor(bool value) { SetWindowValue(&platform::WindowModel::hasBackgroundColor, value); }
  platform::Rgb BackgroundColor() const { return model_.backgroundColor; }
  void BackgroundColor(platform::Rgb value) {
    SetWindowValue(&platform::WindowModel::backgroundColor, value);
  }
  bool MenuBarVisible() const { return model_.menuBarVisible; }
  void MenuBarVisible(bool value) { SetWindowValue(&platform::WindowModel::menuBarVisible, value); }
  bool LiveResize() const { return model_.liveResize; }
  void LiveResize(bool value) { SetWindowValue(&platform::WindowModel::liveResize, value); }

  // Whether the window is to be seen. Setting it shows or hides the native window once it exists.
  bool Visible() const { return visible_; }
  void Visible(bool value);

  // The content area in screen coordinates, read as a new rectangle every time (changing the copy
  // moves nothing). Writing raises its width and height to at least MinWidth and MinHeight and then
  // sets the frame; the system may still adjust it.
  RealRect Bounds() const;
  void Bounds(const RealRect& bounds);

  // The native window object (an NSWindow); never nil while the Window lives.
  cocoa::id Handle() const;

  // Everything the native window shows, as last set.
  const platform::WindowModel& State() const { return model_; }

  // --- Operations -------------------------------------------------------------------------------
  // Makes the window visible and frontmost, also when it is open already. A closed window stays
  // closed.
  void Show();
  void Hide() { Visible(false); }
  // Closes the window for good. The object and its controls live on (their owner releases them), but
  // nothing is shown any more. Closing twice does nothing.
  void Close();
  bool IsClosed() const { return closed_; }
  // True while the window is the frontmost, focused window.
  bool IsFrontmost() const;

  // --- Controls ---------------------------------------------------------------------------------
  // Creates a control of class T owned by the window and registers it under `name`. Raises
  // RuntimeException when the window has a control of that name already.
  template <class T>
  T& NewControl(std::string name) {
    auto control = std::make_unique<T>();
    T& added = *control;
    AddControl(std::move(control), std::move(name));
    return added;
  }
  // The control registered under `name`; nullptr when there is none.
  Control* ControlNamed(std::string_view name) const;
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  // Controls in creation order; raises OutOfBoundsException for a number that is no control.
  class Control& ControlAt(int index) const;

  // Called by a control whose state changed.
  void _ControlChanged(const class Control& control);

 protected:
  Window();

  // Construction events, in this order; then, once the native window and the controls exist, Open.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void Event_Open() {}

 private:
  template <class T, class V>
  void SetWindowValue(T platform::WindowModel::*field, V value) {
    if (model_.*field == value) return;
    model_.*field = value;
    if (peer_) peer_->Update(model_);
  }
  void AddControl(std::unique_ptr<class Control> control, std::string name);
  // Creates the native window with everything it shows, once.
  void EnsurePeer();
  void PushMenuBar();
  void ResizeContent(int width, int height);

  // platform::WindowPeerClient
  void PeerCheckBoxChanged(std::string_view control, int visualState) override;
  void PeerPopupChanged(std::string_view control, int listIndex) override;
  void PeerButtonPressed(std::string_view control) override;
  bool PeerCloseRequested() override;

  platform::WindowModel model_;
  class MenuBar* menuBar_ = nullptr;
  bool visible_ = true;
  bool constructed_ = false;
  bool closed_ = false;
  // A frame set before the native window existed, applied when it is made.
  std::unique_ptr<platform::WindowFrame> pendingFrame_;
  std::vector<std::unique_ptr<class Control>> controls_;
  std::unique_ptr<cocoa::NSWindow> handle_;
  std::unique_ptr<platform::WindowPeer> peer_;
};

// Makes a window of class T and runs its construction sequence.
template <class T, class... Args>
std::unique_ptr<T> NewWindow(Args&&... args) {
  auto window = std::make_unique<T>(std::forward<Args>(args)...);
  window->Constructor();
  return window;
}

}  // namespace nolv::framework
