#pragma once
#include "platform/services/hotkey_service.h"

namespace nolv::headless {

// Global hotkeys in process. (Placeholder: registrations are accepted and never fire.)
class HeadlessHotkeys : public platform::HotkeyService {
 public:
  std::unique_ptr<platform::HotkeyRegistration> Register(int keyCode, int modifiers, bool exclusive,
                                                         std::function<void()> onKeyDown) override;
};

}  // namespace nolv::headless
