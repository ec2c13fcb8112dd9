/*
 * Quits the backend's event loop with code 0 and reports the choice handled.
 */
#include "platform/framework/quit_menu_item.h"

#include "platform/backend.h"

namespace nolv::framework {

bool QuitMenuItem::DefaultAction() {
  platform::CurrentBackend().Loop().Quit(0);
  return true;
}

}  // namespace nolv::framework
