#pragma once
// The registered hotkey: a HotKeyMBS whose key-down runs one press of the clipboard action.

#include <cstdint>
#include <string_view>

#include "platform/plugins/hotkey_mbs.h"

namespace nolv::Hotkey {

class item : public plugins::HotKeyMBS {
 public:
  // Set to 100 by activate; the clipboard action runs only for that identifier.
  std::int64_t hotkeyID = 0;

  // Dims display 0, runs the clipboard action, brings display 0 back. The display is brought back
  // even when the action fails, so a failed press never leaves the screen dimmed; the failure then
  // goes on to the framework's handling of unhandled exceptions.
  void Event_KeyDown() override;

  bool IsEventImplemented(std::string_view eventName) const override;
};

}  // namespace nolv::Hotkey
