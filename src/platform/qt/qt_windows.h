#pragma once
#include "platform/services/window_service.h"

namespace nolv::qt {

class QtScreens;

class QtWindows : public platform::WindowService {
 public:
  explicit QtWindows(QtScreens& screens) : screens_(screens) {}
  std::unique_ptr<platform::WindowPeer> CreateWindowPeer(platform::WindowPeerClient& client,
                                                         const platform::WindowModel& model) override;
  // X11 has no automatic window tabbing.
  bool SupportsAutomaticTabbing() override { return false; }
  void SetAllowsAutomaticTabbing(bool) override {}

 private:
  QtScreens& screens_;
};

}  // namespace nolv::qt
