#pragma once
#include <functional>
#include <memory>

namespace nolv::platform {

// Carbon modifier masks; a hotkey's modifiers are a sum of them.
inline constexpr int kCarbonCommand = 256;
inline constexpr int kCarbonShift = 512;
inline constexpr int kCarbonOption = 2048;
inline constexpr int kCarbonControl = 4096;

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
  // Registers a global hotkey. keyCode is a macOS virtual key code, modifiers a sum of the Carbon
  // masks above. `onKeyDown` runs on the main thread, once per press, as an event of the loop. Never
  // answers nullptr; a refused registration is reported on stderr and answers an inactive
  // registration.
  virtual std::unique_ptr<HotkeyRegistration> Register(int keyCode, int modifiers, bool exclusive,
                                                       std::function<void()> onKeyDown) = 0;
};

}  // namespace nolv::platform
