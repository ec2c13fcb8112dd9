#pragma once
// Headless windows: every native window the framework made is kept as a HeadlessWindow record, for
// tests to read and act on, also after the framework released it.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/headless/headless_window.h"
#include "platform/services/window_service.h"

namespace nolv::headless {

// State the service shares with its windows, which may outlive it.
struct HeadlessWindowsState {
  std::vector<std::shared_ptr<HeadlessWindow>> windows;  // creation order
  long raiseClock = 0;
  std::optional<platform::WindowFrame> nextFrame;
  std::optional<int> nextScreen;
};

class HeadlessWindows : public platform::WindowService {
 public:
  HeadlessWindows();

  std::unique_ptr<platform::WindowPeer> CreateWindowPeer(platform::WindowPeerClient& client,
                                                         const platform::WindowModel& model) override;
  bool SupportsAutomaticTabbing() override { return supportsTabbing_; }
  void SetAllowsAutomaticTabbing(bool allow) override { tabbingSet_.push_back(allow); }

  // --- Test control ---
  // Every window made, in creation order.
  const std::vector<std::shared_ptr<HeadlessWindow>>& All() const { return shared_->windows; }
  // The last window made with this title that is not closed; nullptr when there is none.
  HeadlessWindow* Find(std::string_view title) const;
  // How many windows with this title are open (made and not closed).
  int OpenCount(std::string_view title) const;
  // The frontmost window; nullptr when none is shown.
  HeadlessWindow* Frontmost() const;
  // Where the system puts the next window made (once): its frame and, optionally, the screen that
  // shows it whatever the frame (-1: none). Without it a window is centred on the main screen's
  // available area.
  void PlaceNextWindow(const platform::WindowFrame& frame, std::optional<int> screenId = std::nullopt);
  // Whether NSWindow knows automatic tabbing (false, as on X11, unless a test says so), and the values
  // sent with setAllowsAutomaticWindowTabbing:, in order.
  void SetSupportsAutomaticTabbing(bool supported) { supportsTabbing_ = supported; }
  const std::vector<bool>& AutomaticTabbingSet() const { return tabbingSet_; }

 private:
  std::shared_ptr<HeadlessWindowsState> shared_;
  bool supportsTabbing_ = false;
  std::vector<bool> tabbingSet_;
};

}  // namespace nolv::headless
