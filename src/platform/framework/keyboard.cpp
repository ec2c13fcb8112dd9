/*
 * Asks the current backend's keyboard, and answers false when no backend is installed.
 */
#include "platform/framework/keyboard.h"

#include "platform/backend.h"

namespace nolv::framework::Keyboard {

bool AsyncCommandKey() {
  return platform::HasBackend() && platform::CurrentBackend().Keyboard().CommandKeyDown();
}

}  // namespace nolv::framework::Keyboard
