/*
 * Answers a test's questions about one window and performs user actions on it. Each action first
 * finds a usable control, then updates its stored state and calls the client through
 * framework::RunEventHandler. Frontmost compares the raise stamps that the peer's Show takes from
 * the shared clock. ScreenId picks the screen of largest overlap.
 */
#include "platform/headless/headless_window.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/framework/runtime.h"
#include "platform/headless/headless_windows.h"

namespace nolv::headless {

HeadlessWindow::HeadlessWindow(std::shared_ptr<HeadlessWindowsState> shared,
                               platform::WindowPeerClient& client, const platform::WindowModel& model,
                               const platform::WindowFrame& frame)
    : shared_(std::move(shared)), client_(&client), model_(model), frame_(frame) {}

const platform::ControlModel* HeadlessWindow::Control(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

bool HeadlessWindow::Frontmost() const {
  if (!Visible()) return false;
  const auto shared = shared_.lock();
  // With the shared state gone no other window is known, so a visible window counts as frontmost.
  if (!shared) return true;
  for (const auto& other : shared->windows) {
    // The window shown last holds the highest stamp; a hidden or closed window never blocks
    // another.
    if (other.get() != this && other->Visible() && other->raisedAt_ > raisedAt_) return false;
  }
  return true;
}

int HeadlessWindow::ScreenId() const {
  if (forcedScreen_) return *forcedScreen_;
  if (!platform::HasBackend()) return -1;
  // The screen with the larger part of the window; the first of equals.
  int best = -1;
  double bestArea = 0;
  for (const platform::ScreenInfo& screen : platform::CurrentBackend().Screens().Screens()) {
    const platform::ScreenRect& r = screen.frame;
    // Overlap width is the smaller right edge minus the larger left edge. For example, a frame at
    // left 1400 with width 200 on a screen spanning 0 to 1440 overlaps 1440 - 1400 = 40. A result
    // of zero or less means no overlap.
    const double width = std::min(frame_.left + frame_.width, static_cast<double>(r.left + r.width)) -
                         std::max(frame_.left, static_cast<double>(r.left));
    const double height = std::min(frame_.top + frame_.height, static_cast<double>(r.top + r.height)) -
                          std::max(frame_.top, static_cast<double>(r.top));
    // Strictly greater keeps the earlier screen on a tie, and a window off every screen leaves -1.
    if (width > 0 && height > 0 && width * height > bestArea) {
      bestArea = width * height;
      best = screen.id;
    }
  }
  return best;
}

platform::ControlModel* HeadlessWindow::UsableControl(std::string_view name, platform::ControlKind kind) {
  if (client_ == nullptr || !Visible()) return nullptr;
  for (auto& control : controls_) {
    if (control.name == name) {
      // Only the first control of that name is checked; a wrong kind, or a disabled or hidden
      // match, gives nullptr without searching further.
      return control.kind == kind && control.enabled && control.visible ? &control : nullptr;
    }
  }
  return nullptr;
}

bool HeadlessWindow::SetCheckBox(std::string_view name, int visualState) {
  platform::ControlModel* box = UsableControl(name, platform::ControlKind::CheckBox);
  if (box == nullptr) return false;
  box->visualState = visualState;
  const std::string control(name);
  framework::RunEventHandler([&] { client_->PeerCheckBoxChanged(control, visualState); });
  return true;
}

bool HeadlessWindow::ChooseRow(std::string_view name, int row) {
  platform::ControlModel* popup = UsableControl(name, platform::ControlKind::PopupMenu);
  if (popup == nullptr || row < 0 || row >= static_cast<int>(popup->rows.size())) return false;
  popup->listIndex = row;
  const std::string control(name);
  framework::RunEventHandler([&] { client_->PeerPopupChanged(control, row); });
  return true;
}

bool HeadlessWindow::Press(std::string_view name) {
  if (UsableControl(name, platform::ControlKind::PushButton) == nullptr) return false;
  // The name is copied: the event may change the controls.
  const std::string pressed(name);
  framework::RunEventHandler([&] { client_->PeerButtonPressed(pressed); });
  return true;
}

bool HeadlessWindow::PressRole(bool defaultButton) {
  for (const auto& control : controls_) {
    if (control.kind == platform::ControlKind::PushButton &&
        (defaultButton ? control.isDefault : control.isCancel)) {
      // Only the first default or cancel push button is tried; if it is unusable the answer is
      // false without looking further.
      return Press(control.name);
    }
  }
  return false;
}

bool HeadlessWindow::PressReturn() { return PressRole(true); }
bool HeadlessWindow::PressEscape() { return PressRole(false); }

bool HeadlessWindow::RequestClose() {
  if (client_ == nullptr || closed_) return false;
  bool closed = false;
  framework::RunEventHandler([&] { closed = client_->PeerCloseRequested(); });
  return closed;
}

}  // namespace nolv::headless
