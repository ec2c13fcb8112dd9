/*
 * Makes one HeadlessWindow record per native window and hands the framework a peer that writes
 * into it. The record also goes into the shared list, so tests keep it after the peer is
 * destroyed. A new frame comes from a one-shot placement set by a test, else the model's size
 * centred on the first screen's available area.
 */
#include "platform/headless/headless_windows.h"

#include "platform/backend.h"

namespace nolv::headless {

// The native side the framework holds; the record it fills stays with the service for the tests.
class HeadlessWindowPeer : public platform::WindowPeer {
 public:
  explicit HeadlessWindowPeer(std::shared_ptr<HeadlessWindow> window) : window_(std::move(window)) {}
  // Destroying the peer marks the record released (no client) and hidden, which blocks every user
  // action on it.
  ~HeadlessWindowPeer() override {
    window_->client_ = nullptr;
    window_->visible_ = false;
  }

  void Update(const platform::WindowModel& model) override {
    // After Close, framework updates are ignored, so the record keeps its last state.
    if (!window_->closed_) window_->model_ = model;
  }
  void UpdateControl(const platform::ControlModel& control) override {
    if (window_->closed_) return;
    for (auto& existing : window_->controls_) {
      // Controls are matched by name: a known name is replaced in place, keeping creation order,
      // and a new one is appended.
      if (existing.name == control.name) {
        existing = control;
        return;
      }
    }
    window_->controls_.push_back(control);
  }
  void SetMenuBar(cocoa::NSMenu* menu) override {
    if (!window_->closed_) window_->menuBar_ = menu;
  }
  void SetFrame(const platform::WindowFrame& frame) override {
    if (window_->closed_) return;
    window_->frame_ = frame;
    window_->framesSet_.push_back(frame);
  }
  platform::WindowFrame Frame() override { return window_->frame_; }
  void Show() override {
    if (window_->closed_) return;
    window_->visible_ = true;
    ++window_->showCount_;
    // Each show takes the next value of the shared clock, so the window shown last is frontmost.
    if (const auto shared = window_->shared_.lock()) window_->raisedAt_ = ++shared->raiseClock;
  }
  void Hide() override { window_->visible_ = false; }
  void Close() override {
    window_->visible_ = false;
    window_->closed_ = true;
  }
  int ScreenId() override { return window_->ScreenId(); }
  bool IsFrontmost() override { return window_->Frontmost(); }

 private:
  std::shared_ptr<HeadlessWindow> window_;
};

HeadlessWindows::HeadlessWindows() : shared_(std::make_shared<HeadlessWindowsState>()) {}

std::unique_ptr<platform::WindowPeer> HeadlessWindows::CreateWindowPeer(platform::WindowPeerClient& client,
                                                                        const platform::WindowModel& model) {
  platform::WindowFrame frame;
  frame.width = model.width;
  frame.height = model.height;
  if (shared_->nextFrame) {
    // A placed frame replaces the model's size as well as the position.
    frame = *shared_->nextFrame;
  } else if (platform::HasBackend()) {
    const auto screens = platform::CurrentBackend().Screens().Screens();
    if (!screens.empty()) {
      const platform::ScreenRect& area = screens.front().available;
      // Example: with the default available area (left 0, top 25, 1440 x 875), a 400 x 275 window
      // gets left 520 and top 325.
      frame.left = area.left + (area.width - model.width) / 2;
      frame.top = area.top + (area.height - model.height) / 2;
    }
  }
  auto window = std::make_shared<HeadlessWindow>(shared_, client, model, frame);
  if (shared_->nextScreen) window->PutOnScreen(shared_->nextScreen);
  // Both placements are cleared here, so they apply to one window only.
  shared_->nextFrame.reset();
  shared_->nextScreen.reset();
  shared_->windows.push_back(window);
  return std::make_unique<HeadlessWindowPeer>(std::move(window));
}

HeadlessWindow* HeadlessWindows::Find(std::string_view title) const {
  // Searching from the back returns the newest open window with that title.
  for (auto it = shared_->windows.rbegin(); it != shared_->windows.rend(); ++it) {
    if ((*it)->Model().title == title && !(*it)->Closed()) return it->get();
  }
  return nullptr;
}

int HeadlessWindows::OpenCount(std::string_view title) const {
  int count = 0;
  for (const auto& window : shared_->windows) {
    if (window->Model().title == title && !window->Closed()) ++count;
  }
  return count;
}

HeadlessWindow* HeadlessWindows::Frontmost() const {
  for (const auto& window : shared_->windows) {
    if (window->Frontmost()) return window.get();
  }
  return nullptr;
}

void HeadlessWindows::PlaceNextWindow(const platform::WindowFrame& frame, std::optional<int> screenId) {
  shared_->nextFrame = frame;
  shared_->nextScreen = screenId;
}

}  // namespace nolv::headless
