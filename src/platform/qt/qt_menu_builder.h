#pragma once
// Qt menus that show native (cocoa::NSMenu) menus. A QMenu is filled from its NSMenu each time it is
// about to open, after the framework has brought the items up to date, so titles, enabled states and
// hidden items are always current; nothing is cached between openings.

#include <QObject>
#include <QString>

#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;

namespace nolv::cocoa {
class NSMenu;
class NSMenuItem;
}  // namespace nolv::cocoa

namespace nolv::platform {
class EventLoop;
}

namespace nolv::qt {

// A native title as Qt shows it: an ampersand stands for itself, never for a mnemonic.
QString QtMenuTitle(const std::string& title);
// A native key equivalent as a Qt shortcut: Command is Ctrl on Linux, Control is Meta (Super),
// Option is Alt. Empty for no key equivalent.
QKeySequence QtShortcut(const cocoa::NSMenuItem& item);

class QtMenuBuilder : public QObject {
 public:
  // `update` runs before every menu opens; `root` answers the main menu now (items are only chosen
  // while they are still part of it).
  QtMenuBuilder(platform::EventLoop& loop, std::function<void()> update,
                std::function<cocoa::NSMenu*()> root);

  // Makes `menu` show `native`, filled on every opening.
  void Attach(QMenu* menu, cocoa::NSMenu* native);
  // Fills `bar` with one QMenu per top-level item of `native` (nullptr: empties it).
  void FillMenuBar(QMenuBar* bar, cocoa::NSMenu* native);
  // Fills `menu` from `native` at once.
  void Fill(QMenu* menu, cocoa::NSMenu* native);
  // Runs the update handler and gives every action made from a native item its current state. Runs
  // on its own before Qt matches a key press with a modifier against the menu bars' shortcuts.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* MakeAction(QObject* parent, cocoa::NSMenuItem* item);
  void Choose(cocoa::NSMenuItem* item);
  bool StillShown(cocoa::NSMenuItem* item) const;
  void SyncAction(QAction* action, const cocoa::NSMenuItem& item) const;

  platform::EventLoop& loop_;
  std::function<void()> update_;
  std::function<cocoa::NSMenu*()> root_;
  std::vector<QPointer<QAction>> actions_;  // every action made, for Refresh
  bool filtering_ = false;
  std::pair<unsigned long long, int> lastKey_{0, 0};  // timestamp and key of the last refresh
};

}  // namespace nolv::qt
