#pragma once
// The plugin set's global hotkey. Constructor registers a system-wide hotkey for a macOS virtual key
// code and a sum of Carbon modifier masks; while the object lives, every press raises Event_KeyDown on
// the main thread, as an event of the loop. The registration ends when the object is destroyed (or at
// Close), never earlier: callers end a hotkey by releasing the object.
//
// Presses never nest: a press raised while the handler of an earlier one is still running (of this
// object or another; a modal loop inside the handler delivers events) is dropped.
//
// An object owned by std::shared_ptr is kept alive while its own Event_KeyDown runs, so a handler may
// release the last outside reference to its object without pulling the object from under itself.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/services/hotkey_service.h"

namespace nolv::plugins {

class HotKeyMBS : public std::enable_shared_from_this<HotKeyMBS> {
 public:
  // Carbon modifier masks.
  static constexpr int kCommand = platform::kCarbonCommand;
  static constexpr int kShift = platform::kCarbonShift;
  static constexpr int kOption = platform::kCarbonOption;
  static constexpr int kControl = platform::kCarbonControl;

  // An object with no registration yet; Constructor registers.
  HotKeyMBS();
  // Makes the object and registers at once.
  HotKeyMBS(int KeyCode, int Modifiers, bool Exclusive = false);
  HotKeyMBS(const HotKeyMBS&) = delete;
  HotKeyMBS& operator=(const HotKeyMBS&) = delete;
  virtual ~HotKeyMBS();

  // Registers the hotkey through the platform, ending this object's earlier registration first.
  // A combination the system refuses leaves the object unregistered (Handle 0); the platform reports
  // it. Raises framework::RuntimeException when no platform is installed.
  virtual void Constructor(int KeyCode, int Modifiers, bool Exclusive = false);
  // Ends the registration now; later presses raise nothing. Safe to call again.
  virtual void Close();

  // Raised once per press, on the main thread, never while another press's handler runs. The
  // default does nothing.
  virtual void Event_KeyDown() {}
  // Raised on release where the platform reports releases. The default does nothing.
  virtual void Event_KeyUp() {}
  // Whether the object's class handles the named event ("KeyDown", "KeyUp"). The default handles none.
  virtual bool IsEventImplemented(std::string_view eventName) const;

  // Non-zero while a registration is live.
  std::int64_t Handle() const { return handle_; }
  int Modifiers() const { return modifiers_; }
  int KeyCode() const { return keyCode_; }
  // A number unique to each registration made in this process; 0 before the first.
  std::int64_t ID() const { return id_; }
  bool Exclusive() const { return exclusive_; }

  // The virtual key code of the key that types `text` on an ANSI keyboard ("a" or "A" gives 0, "F14"
  // gives 107, " " gives 49); -1 when no key types it.
  static int KeyCodeForText(std::string_view text);

  // Diagnostics switch of the plugin; nothing reads it here.
  static bool Debugging;

 private:
  void RaiseKeyDown();

  std::unique_ptr<platform::HotkeyRegistration> registration_;
  // Shared with the callbacks handed to the platform, so a press that was already queued when the
  // registration ended finds it gone and does nothing.
  std::shared_ptr<HotKeyMBS*> self_;
  std::int64_t handle_ = 0;
  std::int64_t id_ = 0;
  int keyCode_ = 0;
  int modifiers_ = 0;
  bool exclusive_ = false;
};

}  // namespace nolv::plugins
