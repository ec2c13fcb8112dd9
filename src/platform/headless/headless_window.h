#pragma once
// One headless native window, as a test sees it: everything the framework handed to it (window and
// control properties, frame, menu bar), whether it is shown, closed or frontmost, and the user's
// actions on it (tick a box, choose a row, press a button, ask it to close).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/window_service.h"

namespace nolv::headless {

struct HeadlessWindowsState;

class HeadlessWindow {
 public:
  HeadlessWindow(std::shared_ptr<HeadlessWindowsState> shared, platform::WindowPeerClient& client,
                 const platform::WindowModel& model, const platform::WindowFrame& frame);
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;

  // --- What the framework set ---
  const platform::WindowModel& Model() const { return model_; }
  // The controls in creation order.
  const std::vector<platform::ControlModel>& Controls() const { return controls_; }
  // The control of that name; nullptr when there is none.
  const platform::ControlModel* Control(std::string_view name) const;
  cocoa::NSMenu* MenuBar() const { return menuBar_; }
  platform::WindowFrame Frame() const { return frame_; }
  // Every frame the framework set after the window was made, in order.
  const std::vector<platform::WindowFrame>& FramesSet() const { return framesSet_; }

  // --- State ---
  bool Visible() const { return visible_ && !closed_; }
  bool Closed() const { return closed_; }
  // True once the framework released the native window.
  bool Released() const { return client_ == nullptr; }
  int ShowCount() const { return showCount_; }
  bool Frontmost() const;
  // platform::ScreenInfo::id of the screen that shows the larger part of the frame (or the one the test
  // put it on); -1 for none.
  int ScreenId() const;

  // --- The system ---
  // Moves the window as the user or the window manager would; the framework is not told, it reads the
  // frame when it needs it.
  void MoveTo(const platform::WindowFrame& frame) { frame_ = frame; }
  // Says which screen shows the window whatever its frame (-1: none, the window lies off every
  // screen); std::nullopt goes back to finding it from the frame.
  void PutOnScreen(std::optional<int> screenId) { forcedScreen_ = screenId; }

  // --- The user --- Each runs the framework's event at once, through framework::RunEventHandler as
  // the loop delivers events: what the event raises goes to the unhandled-exception handling. Each
  // answers false, doing nothing, when the user could not do it: the window is hidden or closed, no
  // control has that name or kind, or it is disabled or hidden.
  bool SetCheckBox(std::string_view name, int visualState);
  bool Tick(std::string_view name, bool ticked) {
    return SetCheckBox(name, ticked ? platform::kChecked : platform::kUnchecked);
  }
  // A row the pop-up shows (0 to its last row).
  bool ChooseRow(std::string_view name, int row);
  bool Press(std::string_view name);
  // Presses the default button (Return) or the cancel button (Escape), when there is one.
  bool PressReturn();
  bool PressEscape();
  // The window manager's close request (Alt+F4); answers whether the window closed.
  bool RequestClose();

 private:
  friend class HeadlessWindowPeer;
  platform::ControlModel* UsableControl(std::string_view name, platform::ControlKind kind);
  bool PressRole(bool defaultButton);

  // Weak: the shared state lists this window, and either may outlive the other.
  std::weak_ptr<HeadlessWindowsState> shared_;
  platform::WindowPeerClient* client_;
  platform::WindowModel model_;
  std::vector<platform::ControlModel> controls_;
  cocoa::NSMenu* menuBar_ = nullptr;
  platform::WindowFrame frame_;
  std::vector<platform::WindowFrame> framesSet_;
  std::optional<int> forcedScreen_;
  bool visible_ = false;
  bool closed_ = false;
  int showCount_ = 0;
  long raisedAt_ = 0;
};

}  // namespace nolv::headless
