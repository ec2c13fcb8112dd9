#pragma once
// Global hotkeys in process. Registrations are recorded; a test presses a combination and the
// key-down of every live registration of exactly that combination is posted to the event loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/services/hotkey_service.h"

namespace nolv::headless {

class HeadlessHotkeys : public platform::HotkeyService {
 public:
  HeadlessHotkeys();
  ~HeadlessHotkeys() override;

  // Without a conflict the registration is active. It is refused (inactive, reported on stderr) when
  // the test refused the combination, when it is exclusive and the combination is registered already,
  // or when an exclusive registration holds the combination.
  std::unique_ptr<platform::HotkeyRegistration> Register(int keyCode, int modifiers, bool exclusive,
                                                         std::function<void()> onKeyDown) override;

  // --- Control interface ------------------------------------------------------------------------
  struct Combination {
    int keyCode = 0;
    int modifiers = 0;
    bool exclusive = false;
    bool operator==(const Combination&) const = default;
  };
  enum class Change { Registered, Released };
  struct LogEntry {
    Change change;
    Combination combination;
    bool operator==(const LogEntry&) const = default;
  };

  // The live, active registrations, oldest first.
  std::vector<Combination> Live() const;
  // Every registration made and ended, in order (refused ones are not registered and not logged).
  const std::vector<LogEntry>& Log() const;

  // Posts one key-down for every live registration of exactly this key code and modifier mask and
  // answers how many were posted; an unregistered combination posts nothing and answers 0. The
  // key-downs run when the loop next runs; a registration that ends before then receives nothing.
  int Press(int keyCode, int modifiers);

  // Makes the system refuse later registrations of the combination, as when another client holds it.
  void Refuse(int keyCode, int modifiers);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace nolv::headless
