#pragma once
// The framework's menu update, run before a menu opens or a shortcut is matched: every item of the
// tree, depth first in child order, is brought up to date:
//   1. an AutoEnabled item is enabled when choosing it would do something: it has children, a menu
//      handler is bound to its Name, or its class handles the choice itself (HandlesAction);
//   2. its Event_EnableMenu runs and may set Enabled as it likes.
// Enabled reaches the native item as it is set.

namespace nolv::framework {

class MenuItem;

void UpdateMenuTree(MenuItem& root);
// Updates the application's menu bar; nothing without an application object or a bar.
void UpdateMainMenu();

}  // namespace nolv::framework
