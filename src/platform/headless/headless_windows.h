#pragma once
#include "platform/services/window_service.h"

namespace nolv::headless {

// Windows in process. (Placeholder: peers keep their frame and do nothing else.)
class HeadlessWindows : public platform::WindowService {
 public:
  std::unique_ptr<platform::WindowPeer> CreateWindowPeer(platform::WindowPeerClient& client,
                                                         const platform::WindowModel& model) override;
  bool SupportsAutomaticTabbing() override { return false; }
  void SetAllowsAutomaticTabbing(bool) override {}
};

}  // namespace nolv::headless
