/*
 * Reports the command key as down or up, whichever a test last set; it starts up.
 */
#pragma once
#include "platform/services/keyboard_service.h"

namespace nolv::headless {

class HeadlessKeyboard : public platform::KeyboardService {
 public:
  bool CommandKeyDown() override { return commandDown_; }

  // Control interface.
  void SetCommandKeyDown(bool down) { commandDown_ = down; }

 private:
  bool commandDown_ = false;
};

}  // namespace nolv::headless
