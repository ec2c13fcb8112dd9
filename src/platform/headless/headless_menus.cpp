/*
 * Update answers whether a handler was set, running it if so.
 */
#include "platform/headless/headless_menus.h"

namespace nolv::headless {

bool HeadlessMenus::Update() {
  if (!update_) return false;
  update_();
  return true;
}

}  // namespace nolv::headless
