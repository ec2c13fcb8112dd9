#pragma once
#include <functional>
#include <memory>

namespace nolv::platform {

// One system-wide hotkey registration; destroying it ends the registration.
class HotkeyRegistration {
 public:
  virtual ~HotkeyRegistration() = default;
  // False when the system refused the combination (another client holds it); the object then
  // registers nothing, and releasing it is still safe.
  virtual bool Active() const = 0;
};

class HotkeyService {
 public:
  virtual ~HotkeyService() = default;
  // Registers a global hotkey. keyCode is a macOS virtual key code, modifiers a sum of Carbon masks
  // (command 256, shift 512, option 2048, control 4096). `onKeyDown` runs on the main thread, once per
  // press, as an event of the loop. Never answers nullptr; a refused registration is reported on
  // stderr and answers an inactive registration.
  virtual std::unique_ptr<HotkeyRegistration> Register(int keyCode, int modifiers, bool exclusive,
                                                       std::function<void()> onKeyDown) = 0;
};

}  // namespace nolv::platform
