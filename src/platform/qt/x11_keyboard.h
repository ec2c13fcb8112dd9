#pragma once
#include "platform/services/keyboard_service.h"

namespace nolv::qt {

// The Command key of the macOS keyboard is the Super key here (either side).
class X11Keyboard : public platform::KeyboardService {
 public:
  // Asks the server which keys are down now (XQueryKeymap), not Qt's idea of the last event.
  bool CommandKeyDown() override;
};

}  // namespace nolv::qt
