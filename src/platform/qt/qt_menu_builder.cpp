/*
 * Turns native NSMenu trees into Qt menus and actions, refilling a QMenu from its NSMenu on each
 * aboutToShow after running the update handler. Each action carries a raw pointer to its native
 * item as a dynamic property and is kept weakly in actions_, so Refresh can bring text, enabled
 * and visible state up to date before a modifier shortcut is matched. Choosing an action posts the
 * native item's action as a later event, sent only if the item is still inside the current root
 * menu and enabled. FillMenuBar installs the application-wide event filter that drives those
 * refreshes.
 */
#include "platform/qt/qt_menu_builder.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/cocoa/ns_application.h"
#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/services/event_loop.h"

namespace nolv::qt {

namespace {
// The native item an action shows, kept on the action itself.
constexpr const char* kNativeItem = "nolvNativeItem";

// An action without the property yields an invalid QVariant, which converts to a null pointer.
cocoa::NSMenuItem* NativeItemOf(const QAction* action) {
  return static_cast<cocoa::NSMenuItem*>(action->property(kNativeItem).value<void*>());
}

// Depth-first search by pointer identity; an item without a submenu passes nullptr and ends that
// branch.
bool Contains(const cocoa::NSMenu* menu, const cocoa::NSMenuItem* item) {
  if (menu == nullptr) return false;
  for (const cocoa::NSMenuItem* child : menu->Items()) {
    if (child == item || Contains(child->Submenu(), item)) return true;
  }
  return false;
}

// A single character is upper-cased, so "q" with Command becomes "Ctrl+Q"; longer key names pass
// through unchanged.
QString KeyName(const std::string& key) {
  if (key.size() == 1) return QString::fromStdString(key).toUpper();
  return QString::fromStdString(key);
}
}  // namespace

QString QtMenuTitle(const std::string& title) {
  // For example "Save & Quit" becomes "Save && Quit", which Qt shows with one ampersand and no
  // underlined letter.
  return QString::fromStdString(title).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QKeySequence QtShortcut(const cocoa::NSMenuItem& item) {
  if (item.KeyEquivalent().empty()) return {};
  const std::uint64_t flags = item.KeyEquivalentModifierMask();
  QString text;
  // Prefixes are appended in a fixed order, so Command+Shift with key "s" gives "Ctrl+Shift+S",
  // parsed as portable (English) text.
  if ((flags & cocoa::kEventModifierFlagCommand) != 0) text += QStringLiteral("Ctrl+");
  if ((flags & cocoa::kEventModifierFlagControl) != 0) text += QStringLiteral("Meta+");
  if ((flags & cocoa::kEventModifierFlagOption) != 0) text += QStringLiteral("Alt+");
  if ((flags & cocoa::kEventModifierFlagShift) != 0) text += QStringLiteral("Shift+");
  return QKeySequence(text + KeyName(item.KeyEquivalent()), QKeySequence::PortableText);
}

QtMenuBuilder::QtMenuBuilder(platform::EventLoop& loop, std::function<void()> update,
                             std::function<cocoa::NSMenu*()> root)
    : loop_(loop), update_(std::move(update)), root_(std::move(root)) {}

void QtMenuBuilder::Attach(QMenu* menu, cocoa::NSMenu* native) {
  // The builder is the connection's context, so the refill stops when it is destroyed; `native` is
  // captured raw and must stay valid for every later opening.
  QObject::connect(menu, &QMenu::aboutToShow, this, [this, menu, native] {
    if (update_) QtEventLoop::RunGuarded(update_);
    Fill(menu, native);
  });
}

void QtMenuBuilder::Fill(QMenu* menu, cocoa::NSMenu* native) {
  // Submenus made by the previous filling go with it; none of them is open while its parent opens.
  for (QMenu* old : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
  // clear() deletes the actions this menu owns, which nulls their QPointers in actions_; Refresh
  // sweeps those out later.
  menu->clear();
  if (native == nullptr) return;
  for (cocoa::NSMenuItem* item : native->Items()) {
    if (item->IsHidden()) continue;
    if (item->IsSeparatorItem()) {
      menu->addSeparator();
      continue;
    }
    // A submenu is not filled recursively here: its own Attach fills it when it opens.
    if (cocoa::NSMenu* sub = item->Submenu(); sub != nullptr) {
      auto* child = new QMenu(QtMenuTitle(item->Title()), menu);
      child->setEnabled(item->IsEnabled());
      Attach(child, sub);
      menu->addMenu(child);
      continue;
    }
    menu->addAction(MakeAction(menu, item));
  }
}

bool QtMenuBuilder::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed, never consumed: the base filter's answer is always returned.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Qt offers the same key event to the focus widget and each of its parents: refresh once.
    const std::pair<unsigned long long, int> id{key->timestamp(), key->key()};
    // Without Ctrl, Meta or Alt no refresh runs; the same timestamp and key arriving again as the
    // event climbs to the parents is skipped.
    if (id != lastKey_ && (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))) {
      lastKey_ = id;
      Refresh();
    }
  }
  return QObject::eventFilter(watched, event);
}

void QtMenuBuilder::FillMenuBar(QMenuBar* bar, cocoa::NSMenu* native) {
  // Installed at most once, and only after the QApplication exists; later calls only refill the
  // bar.
  if (!filtering_ && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
    filtering_ = true;
  }
  for (QMenu* old : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) old->deleteLater();
  bar->clear();
  if (native == nullptr) return;
  for (cocoa::NSMenuItem* item : native->Items()) {
    if (item->IsHidden() || item->IsSeparatorItem()) continue;
    if (cocoa::NSMenu* sub = item->Submenu(); sub != nullptr) {
      auto* menu = new QMenu(QtMenuTitle(item->Title()), bar);
      Attach(menu, sub);
      // Filled now as well, so that the shortcuts of the items work before the menu was ever opened.
      Fill(menu, sub);
      bar->addMenu(menu);
    } else {
      bar->addAction(MakeAction(bar, item));
    }
  }
}

QAction* QtMenuBuilder::MakeAction(QObject* parent, cocoa::NSMenuItem* item) {
  auto* action = new QAction(parent);
  // The action does not own the item; Choose and Refresh check membership in the root menu before
  // trusting it.
  action->setProperty(kNativeItem, QVariant::fromValue(static_cast<void*>(item)));
  action->setShortcut(QtShortcut(*item));
  // The shortcut fires only while the window holding the action's widget is active, so a menu
  // bar's shortcuts stay inside its window.
  action->setShortcutContext(Qt::WindowShortcut);
  SyncAction(action, *item);
  QObject::connect(action, &QAction::triggered, this, [this, item] { Choose(item); });
  actions_.emplace_back(action);
  return action;
}

void QtMenuBuilder::SyncAction(QAction* action, const cocoa::NSMenuItem& item) const {
  action->setText(QtMenuTitle(item.Title()));
  action->setEnabled(item.IsEnabled());
  action->setVisible(!item.IsHidden());
}

void QtMenuBuilder::Refresh() {
  if (update_) QtEventLoop::RunGuarded(update_);
  // Actions deleted with their menus leave null pointers; dropping them keeps the list from
  // growing with every filling.
  std::erase_if(actions_, [](const QPointer<QAction>& action) { return action.isNull(); });
  for (const QPointer<QAction>& action : actions_) {
    // Items no longer in the main menu are skipped before being touched, since their pointer may
    // no longer be valid.
    if (cocoa::NSMenuItem* item = NativeItemOf(action); item != nullptr && StillShown(item)) {
      SyncAction(action, *item);
    }
  }
}

bool QtMenuBuilder::StillShown(cocoa::NSMenuItem* item) const {
  // False when no root callback was given or it answers nullptr.
  return root_ && Contains(root_(), item);
}

void QtMenuBuilder::Choose(cocoa::NSMenuItem* item) {
  // As an event of its own, after the menu has closed; the item may be gone by then.
  loop_.Post([self = QPointer<QtMenuBuilder>(this), item] {
    // The order matters: membership is checked before IsEnabled, so a removed item is never
    // dereferenced.
    if (!self || !self->StillShown(item) || !item->IsEnabled()) return;
    cocoa::NSApplication::Shared().SendAction(item->Action(), item->Target(), item);
  });
}

}  // namespace nolv::qt
