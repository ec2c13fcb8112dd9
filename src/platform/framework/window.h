#pragma once
// The framework's window. A Window holds its own state and its controls, and creates its native side
// (a platform::WindowPeer) on demand: a window exists, with its title and controls, before anything is
// shown. Subclasses handle the construction events Layout and CreateControls and the Open event.
//
// Construction runs in two phases because events are virtual: make the object, then call
// Constructor() (NewWindow<T>() does both), which raises Layout, then CreateControls, then creates the
// native window with its controls and raises Open, and finally shows the window when Visible is true.
//
// Windows belong to the main thread: every public member but the destructor raises
// ThreadAccessingUIException, naming itself ("Window.Title"), on any other thread.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cocoa/objc.h"
#include "platform/framework/control.h"
#include "platform/framework/main_thread.h"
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
  const std::string& Title() const { return Get("Window.Title", &Model::title); }
  void Title(std::string value);
  // The window's menu bar; not owned (the application's menu bar outlives its windows).
  class MenuBar* MenuBar() const {
    CheckMainThread("Window.MenuBar");
    return menuBar_;
  }
  void MenuBar(class MenuBar* value);

  // Content size in points. While the native window exists they read what the system has.
  int Width() const;
  void Width(int value);
  int Height() const;
  void Height(int value);
  int MinWidth() const { return Get("Window.MinWidth", &Model::minWidth); }
  void MinWidth(int value);
  int MinHeight() const { return Get("Window.MinHeight", &Model::minHeight); }
  void MinHeight(int value);
  int MinimumWidth() const { return Get("Window.MinimumWidth", &Model::minWidth); }
  void MinimumWidth(int value) { Set("Window.MinimumWidth", &Model::minWidth, value); }
  int MinimumHeight() const { return Get("Window.MinimumHeight", &Model::minHeight); }
  void MinimumHeight(int value) { Set("Window.MinimumHeight", &Model::minHeight, value); }
  int MaximumWidth() const { return Get("Window.MaximumWidth", &Model::maxWidth); }
  void MaximumWidth(int value);
  int MaximumHeight() const { return Get("Window.MaximumHeight", &Model::maxHeight); }
  void MaximumHeight(int value);

  int Type() const { return Get("Window.Type", &Model::type); }
  void Type(int value) { Set("Window.Type", &Model::type, value); }
  bool HasCloseButton() const { return Get("Window.HasCloseButton", &Model::hasCloseButton); }
  void HasCloseButton(bool value) { Set("Window.HasCloseButton", &Model::hasCloseButton, value); }
  bool HasMaximizeButton() const { return Get("Window.HasMaximizeButton", &Model::hasMaximizeButton); }
  void HasMaximizeButton(bool value) {
    Set("Window.HasMaximizeButton", &Model::hasMaximizeButton, value);
  }
  bool HasMinimizeButton() const { return Get("Window.HasMinimizeButton", &Model::hasMinimizeButton); }
  void HasMinimizeButton(bool value) {
    Set("Window.HasMinimizeButton", &Model::hasMinimizeButton, value);
  }
  bool HasFullScreenButton() const {
    return Get("Window.HasFullScreenButton", &Model::hasFullScreenButton);
  }
  void HasFullScreenButton(bool value) {
    Set("Window.HasFullScreenButton", &Model::hasFullScreenButton, value);
  }
  bool Resizeable() const { return Get("Window.Resizeable", &Model::resizeable); }
  void Resizeable(bool value) { Set("Window.Resizeable", &Model::resizeable, value); }
  bool Composite() const { return Get("Window.Composite", &Model::composite); }
  void Composite(bool value) { Set("Window.Composite", &Model::composite, value); }
  int MacProcID() const { return Get("Window.MacProcID", &Model::macProcID); }
  void MacProcID(int value) { Set("Window.MacProcID", &Model::macProcID, value); }
  bool FullScreen() const { return Get("Window.FullScreen", &Model::fullScreen); }
  void FullScreen(bool value) { Set("Window.FullScreen", &Model::fullScreen, value); }
  int DefaultLocation() const { return Get("Window.DefaultLocation", &Model::defaultLocation); }
  void DefaultLocation(int value) { Set("Window.DefaultLocation", &Model::defaultLocation, value); }
  bool HasBackgroundColor() const {
    return Get("Window.HasBackgroundColor", &Model::hasBackgroundColor);
  }
  void HasBackgroundColor(bool value) {
    Set("Window.HasBackgroundColor", &Model::hasBackgroundColor, value);
  }
  platform::Rgb BackgroundColor() const {
    return Get("Window.BackgroundColor", &Model::backgroundColor);
  }
  void BackgroundColor(platform::Rgb value) {
    Set("Window.BackgroundColor", &Model::backgroundColor, value);
  }
  bool MenuBarVisible() const { return Get("Window.MenuBarVisible", &Model::menuBarVisible); }
  void MenuBarVisible(bool value) { Set("Window.MenuBarVisible", &Model::menuBarVisible, value); }
  bool LiveResize() const { return Get("Window.LiveResize", &Model::liveResize); }
  void LiveResize(bool value) { Set("Window.LiveResize", &Model::liveResize, value); }

  // Whether the window is to be seen. Setting it shows or hides the native window once it exists.
  bool Visible() const {
    CheckMainThread("Window.Visible");
    return visible_;
  }
  void Visible(bool value);

  // The content area in screen coordinates, read as a new rectangle every time (changing the copy
  // moves nothing). Writing raises its width and height to at least MinWidth and MinHeight and then
  // sets the frame; the system may still adjust it.
  RealRect Bounds() const;
  void Bounds(const RealRect& bounds);

  // The native window object (an NSWindow); never nil while the Window lives.
  cocoa::id Handle() const;

  // Everything the native window shows, as last set.
  const platform::WindowModel& State() const {
    CheckMainThread("Window.State");
    return model_;
  }

  // --- Operations -------------------------------------------------------------------------------
  // Makes the window visible and frontmost, also when it is open already. A closed window stays
  // closed.
  void Show();
  void Hide() {
    CheckMainThread("Window.Hide");
    Visible(false);
  }
  // Closes the window for good. The object and its controls live on (their owner releases them), but
  // nothing is shown any more. Closing twice does nothing.
  void Close();
  bool IsClosed() const {
    CheckMainThread("Window.IsClosed");
    return closed_;
  }
  // True while the window is the frontmost, focused window.
  bool IsFrontmost() const;

  // --- Controls ---------------------------------------------------------------------------------
  // Creates a control of class T owned by the window and registers it under `name`. Raises
  // RuntimeException when the window has a control of that name already.
  template <class T>
  T& NewControl(std::string name) {
    CheckMainThread("Window.NewControl");
    auto control = std::make_unique<T>();
    T& added = *control;
    AddControl(std::move(control), std::move(name));
    return added;
  }
  // The control registered under `name`; nullptr when there is none.
  Control* ControlNamed(std::string_view name) const;
  int ControlCount() const {
    CheckMainThread("Window.ControlCount");
    return static_cast<int>(controls_.size());
  }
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
  using Model = platform::WindowModel;

  // One value, read by the member named `operation`.
  template <class T>
  const T& Get(std::string_view operation, T Model::*field) const {
    CheckMainThread(operation);
    return model_.*field;
  }
  // Sets one value for the member named `operation`; the native window shows it when it differs.
  template <class T, class V>
  void Set(std::string_view operation, T Model::*field, V value) {
    CheckMainThread(operation);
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
