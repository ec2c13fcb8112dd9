/*
 * Owns the tray icon, one pop-up menu and a lazily made QtMenuBuilder, all showing the main menu
 * pointer that ShowMainMenu keeps. The pop-up refills from whatever mainMenu_ is at each opening
 * and serves both as the tray's context menu and as the menu opened at the pointer on a tray click
 * or a later launch's request. The builder's update callback reads update_ at call time, so
 * SetMenuUpdateHandler may come after the builder exists.
 */
#include "platform/qt/qt_menus.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>

#include "platform/cocoa/ns_application.h"
#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/framework/menu_item.h"
#include "platform/qt/qt_app_icon.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_menu_builder.h"

namespace nolv::qt {

QtMenus::QtMenus(platform::EventLoop& loop) : loop_(loop) {}

QtMenus::~QtMenus() {
  // Tray and pop-up are made without a Qt parent, so they are deleted here; the QPointer check
  // skips any already destroyed.
  if (tray_) delete tray_.data();
  if (popup_) delete popup_.data();
}

QtMenuBuilder& QtMenus::Builder() {
  if (!builder_) {
    builder_ = std::make_unique<QtMenuBuilder>(
        loop_, [this] { if (update_) update_(); }, [this] { return mainMenu_; });
  }
  return *builder_;
}

void QtMenus::SetMenuUpdateHandler(std::function<void()> update) { update_ = std::move(update); }

QMenu* QtMenus::PopupMenu() {
  // No widget can exist before the QApplication: callers get nullptr and PopUpAtPointer does
  // nothing.
  if (QCoreApplication::instance() == nullptr) return nullptr;
  if (!popup_) {
    popup_ = new QMenu();
    // Filled from whatever the main menu is when it opens.
    QObject::connect(popup_, &QMenu::aboutToShow, &Builder(), [this] {
      if (update_) QtEventLoop::RunGuarded(update_);
      Builder().Fill(popup_, mainMenu_);
    });
  }
  return popup_;
}

void QtMenus::PopUpAtPointer() {
  if (QMenu* menu = PopupMenu(); menu != nullptr) menu->popup(QCursor::pos());
}

void QtMenus::ShowMainMenu(cocoa::NSMenu* mainMenu) {
  mainMenu_ = mainMenu;
  if (QCoreApplication::instance() == nullptr) return;
  // A null menu only hides the icon; a later non-null menu shows the same icon again through
  // EnsureTray.
  if (mainMenu_ == nullptr) {
    if (tray_) tray_->hide();
    return;
  }
  EnsureTray();
}

void QtMenus::EnsureTray() {
  if (tray_) {
    tray_->show();
    return;
  }
  tray_ = new QSystemTrayIcon(AppIcon());
  tray_->setToolTip(QStringLiteral("Nolv"));
  tray_->setContextMenu(PopupMenu());
  QObject::connect(tray_, &QSystemTrayIcon::activated, &Builder(),
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     // Only a Trigger activation opens the pop-up here; the context menu set above
                     // answers the context-menu click itself.
                     if (reason == QSystemTrayIcon::Trigger) PopUpAtPointer();
                   });
  tray_->show();
}

namespace {
cocoa::NSMenuItem* FindNamed(cocoa::NSMenu* menu, const std::string& name) {
  if (menu == nullptr) return nullptr;
  for (cocoa::NSMenuItem* item : menu->Items()) {
    // The first match in depth-first order wins: an item's submenu is searched before its later
    // siblings.
    if (item->FrameworkItem() != nullptr && item->FrameworkItem()->Name() == name) return item;
    if (cocoa::NSMenuItem* found = FindNamed(item->Submenu(), name); found != nullptr) return found;
  }
  return nullptr;
}
}  // namespace

bool QtMenus::ChooseItemNamed(const std::string& name) {
  // The update runs first so the enabled and hidden checks below see current states.
  if (update_) QtEventLoop::RunGuarded(update_);
  cocoa::NSMenuItem* item = FindNamed(mainMenu_, name);
  if (item == nullptr || !item->IsEnabled() || item->IsHidden()) return false;
  cocoa::NSApplication::Shared().SendAction(item->Action(), item->Target(), item);
  return true;
}

void QtMenus::FillMenuBar(QMenuBar* bar, cocoa::NSMenu* menu) { Builder().FillMenuBar(bar, menu); }

}  // namespace nolv::qt
