#include "platform/headless/headless_hotkeys.h"

namespace nolv::headless {

namespace {
class IdleRegistration : public platform::HotkeyRegistration {
 public:
  bool Active() const override { return true; }
};
}  // namespace

std::unique_ptr<platform::HotkeyRegistration> HeadlessHotkeys::Register(int, int, bool,
                                                                        std::function<void()>) {
  return std::make_unique<IdleRegistration>();
}

}  // namespace nolv::headless
