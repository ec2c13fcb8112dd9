/*
 * Walks a menu tree depth first below its root. For each item it sets Enabled on an AutoEnabled
 * item from whether choosing it would do something, then runs the item's Event_EnableMenu. The
 * root itself is not updated.
 */
#include "platform/framework/menu_update.h"

#include "platform/framework/application.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/runtime.h"

namespace nolv::framework {

namespace {
bool WouldDoSomething(const MenuItem& item, const Application* app) {
  return item.Count() > 0 || item.HandlesAction() ||
         (app != nullptr && app->HasMenuHandler(item.Name()));
}

void UpdateItem(MenuItem& item, const Application* app) {
  if (item.AutoEnabled()) item.Enabled(WouldDoSomething(item, app));
  item.Event_EnableMenu();
  // Children are updated after their parent's Event_EnableMenu, so AutoEnabled children overwrite
  // whatever Enabled value the parent gave them.
  for (int i = 0; i < item.Count(); ++i) UpdateItem(*item.Item(i), app);
}
}  // namespace

void UpdateMenuTree(MenuItem& root) {
  const Application* app = _GetAppObject();
  for (int i = 0; i < root.Count(); ++i) UpdateItem(*root.Item(i), app);
}

void UpdateMainMenu() {
  Application* app = _GetAppObject();
  if (app == nullptr || app->MenuBar() == nullptr) return;
  UpdateMenuTree(*app->MenuBar());
}

}  // namespace nolv::framework
