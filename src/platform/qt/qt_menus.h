#pragma once
// The application's menu on a Linux desktop, which has no global menu bar: the same menus as the
// context menu of a tray icon (left or right click), inside the settings window's menu bar, and as a
// pop-up at the pointer when a second launch asks the running Nolv to come forward.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "platform/services/menu_service.h"

#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>

namespace nolv::platform {
class EventLoop;
}

namespace nolv::qt {

class QtMenuBuilder;

class QtMenus : public platform::MenuService {
 public:
  explicit QtMenus(platform::EventLoop& loop);
  ~QtMenus() override;

  // Keeps the menu and shows the tray icon; before the QApplication exists only the menu is kept
  // (Realize shows it later).
  void ShowMainMenu(cocoa::NSMenu* mainMenu) override;
  // Shows what ShowMainMenu kept before the toolkit existed.
  void Realize() { ShowMainMenu(mainMenu_); }
  void SetMenuUpdateHandler(std::function<void()> update) override;

  cocoa::NSMenu* MainMenu() const { return mainMenu_; }
  // The menu as one pop-up (File, Edit, Window, Help as submenus), filled on every opening.
  QMenu* PopupMenu();
  // Opens that pop-up at the pointer.
  void PopUpAtPointer();
  // Fills a window's menu bar from `menu` (nullptr empties it); its shortcuts work in that window.
  void FillMenuBar(QMenuBar* bar, cocoa::NSMenu* menu);
  QSystemTrayIcon* TrayIcon() const { return tray_; }
  // Chooses the item whose framework item has that Name, as the user would from the menu (after the
  // update, and only when it is enabled); false when there is no such item or it is disabled.
  bool ChooseItemNamed(const std::string& name);
  QtMenuBuilder& Builder();

 private:
  void EnsureTray();

  platform::EventLoop& loop_;
  cocoa::NSMenu* mainMenu_ = nullptr;
  std::function<void()> update_;
  std::unique_ptr<QtMenuBuilder> builder_;
  QPointer<QMenu> popup_;
  QPointer<QSystemTrayIcon> tray_;
};

}  // namespace nolv::qt
