#pragma once
// Window peers: the native side of framework Windows and their controls.
//
// A framework Window exists before its native side; it creates its peer on demand and pushes its whole
// state (WindowModel, one ControlModel per control) to it. What the user does comes back through
// WindowPeerClient. Everything runs on the main thread.

#include <memory>
#include <string_view>

#include "platform/services/window_model.h"

namespace nolv::cocoa {
class NSMenu;
}

namespace nolv::platform {

// What the native side reports to its framework Window. The peer calls these on the main thread, each
// as an event of the loop (never from inside a call the framework made on the peer); a call may raise,
// and the backend hands what it raises to the framework's unhandled-exception handling.
class WindowPeerClient {
 public:
  virtual ~WindowPeerClient() = default;
  // The user ticked or unticked a check box; visualState is the control's new state.
  virtual void PeerCheckBoxChanged(std::string_view control, int visualState) = 0;
  // The user chose a row of a pop-up menu (-1: none).
  virtual void PeerPopupChanged(std::string_view control, int listIndex) = 0;
  // The user pressed a push button (a click, or Return/Escape on the default/cancel button).
  virtual void PeerButtonPressed(std::string_view control) = 0;
  // The system or the user asks the window to close (window manager, Alt+F4). True: the framework has
  // closed it; false: the window stays open and the peer must keep it shown.
  virtual bool PeerCloseRequested() = 0;
};

class WindowPeer {
 public:
  WindowPeer() = default;
  WindowPeer(const WindowPeer&) = delete;
  WindowPeer& operator=(const WindowPeer&) = delete;
  // Destroys the native window. The framework never destroys a peer from inside one of its
  // WindowPeerClient calls, but a backend should still release native objects lazily.
  virtual ~WindowPeer() = default;

  // Title, flags and size limits. Does not move the window; a change of the content size in the model
  // is applied by SetFrame only.
  virtual void Update(const WindowModel& model) = 0;
  // Creates the control on the first call with its name, otherwise updates all its properties. Controls
  // are created in the order of their first call.
  virtual void UpdateControl(const ControlModel& control) = 0;
  // The window's menu bar (nullptr: none). Not owned; it outlives the peer or is replaced first.
  virtual void SetMenuBar(cocoa::NSMenu* menu) = 0;
  // Moves and sizes the content area; the system may adjust it (read back with Frame).
  virtual void SetFrame(const WindowFrame& frame) = 0;
  // The content area's frame as the system has it now. Valid from creation on: a new peer is placed as
  // the model's defaultLocation says before it is first shown.
  virtual WindowFrame Frame() = 0;
  // Makes the window visible, raises it and gives it the focus; also when it is visible already.
  virtual void Show() = 0;
  // Hides the window; it may be shown again.
  virtual void Hide() = 0;
  // Closes the window for good; afterwards calls other than Frame do nothing.
  virtual void Close() = 0;
  // ScreenInfo::id of the screen that shows (or, while hidden, would show) the larger part of the
  // window; -1 when its frame lies on no screen.
  virtual int ScreenId() = 0;
  // True while the window is the frontmost, focused window of the application.
  virtual bool IsFrontmost() = 0;
};

class WindowService {
 public:
  virtual ~WindowService() = default;
  // Creates the native side of a window with the given state, hidden and without controls; `client`
  // outlives the peer. Never nullptr; raises framework::RuntimeException when no window can be made.
  virtual std::unique_ptr<WindowPeer> CreateWindowPeer(WindowPeerClient& client,
                                                       const WindowModel& model) = 0;
  // Whether the system groups windows into tabs on its own (answers whether NSWindow responds to
  // setAllowsAutomaticWindowTabbing:). False on X11.
  virtual bool SupportsAutomaticTabbing() = 0;
  // Allows or forbids automatic tabbing application-wide; called only when it is supported.
  virtual void SetAllowsAutomaticTabbing(bool allow) = 0;
};

}  // namespace nolv::platform
