/*
 * Gives the bar its native submenu when it is built and keeps the application's main menu in step
 * with it: tree changes are shown again only while that submenu is the main menu, and destroying
 * the bar detaches it.
 */
#include "platform/framework/menu_bar.h"

#include "platform/backend.h"
#include "platform/cocoa/ns_application.h"
#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/framework/main_thread.h"

namespace nolv::framework {

MenuBar::MenuBar() { NativeItem()->EnsureSubmenu(); }

MenuBar::~MenuBar() {
  // Not NativeMenu(), which raises off the main thread: a destructor must not raise.
  auto& app = cocoa::NSApplication::Shared();
  if (app.MainMenu() == NativeItem()->Submenu()) app.SetMainMenu(nullptr);
}

cocoa::NSMenu* MenuBar::NativeMenu() const {
  CheckMainThread("MenuBar.NativeMenu");
  return NativeItem()->Submenu();
}

void MenuBar::NativeTreeChanged() {
  if (cocoa::NSApplication::Shared().MainMenu() != NativeMenu()) return;
  // Nothing is shown when no backend is installed.
  if (platform::HasBackend()) platform::CurrentBackend().Menus().ShowMainMenu(NativeMenu());
}

}  // namespace nolv::framework
