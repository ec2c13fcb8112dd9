/*
 * Checks how the Qt backend mirrors a native-style menu tree (NSMenu and NSMenuItem) into a tray
 * pop-up and into a window's menu bar. Tree builds one fixed File and Help tree whose items all
 * send doIt: to a Recorder. Emitting aboutToShow is what makes the backend fill a QMenu and run
 * the menu update handler first, so every opening reflects the tree as it is at that moment.
 * Choosing an item triggers its QAction; the tests then pump events until the Recorder has logged
 * the selector and sender, and compare those with the tree.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <memory>
#include <string>
#include <vector>

#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/qt/qt_menu_builder.h"
#include "platform/qt/qt_window_peer.h"
#include "qt_test_support.h"

namespace nolv::qt {
namespace {

using namespace std::chrono_literals;
using cocoa::NSMenu;
using cocoa::NSMenuItem;

// A target that records the actions it receives and who sent them.
class Recorder : public cocoa::NSObject {
 public:
  std::string_view ClassName() const override { return "Recorder"; }
  // Only the two selectors the tests bind are answered here; any other falls through to NSObject's
  // answer.
  bool RespondsToSelector(cocoa::SEL sel) const override {
    return cocoa::sel_getName(sel) == "doIt:" || cocoa::sel_getName(sel) == "other:" ||
           NSObject::RespondsToSelector(sel);
  }
  cocoa::ObjCValue Receive(cocoa::SEL sel, std::span<const cocoa::ObjCValue> args) override {
    // The first argument is logged as the sender, or nullptr when none comes. The tests expect it
    // to be the NSMenuItem itself, for example &tree.close.
    received.emplace_back(std::string(cocoa::sel_getName(sel)), args.empty() ? nullptr : cocoa::AsId(args[0]));
    return {};
  }
  std::vector<std::pair<std::string, cocoa::id>> received;
};

// File (Close Cmd+W, a separator, "Fish & Chips", a hidden and a disabled item, Redo Cmd+Shift+Z)
// and an empty Help menu, as the framework's native mirror would hold them.
struct Tree {
  NSMenu main;
  // The menus hold these items by address (AddItem and SetTarget take pointers), so the Tree must
  // outlive every menu built from it.
  NSMenuItem file, help, close, separator, fish, hidden, disabled, redo;
  Recorder target;

  Tree() {
    file.SetTitle("File");
    help.SetTitle("Help");
    // Help gets an empty submenu so that it still appears among the top-level titles.
    help.EnsureSubmenu();
    NSMenu& menu = file.EnsureSubmenu();
    close.SetTitle("Close");
    close.SetKeyEquivalent("w", cocoa::kEventModifierFlagCommand);
    separator.SetSeparatorItem(true);
    fish.SetTitle("Fish & Chips");
    hidden.SetTitle("Hidden");
    hidden.SetHidden(true);
    disabled.SetTitle("Disabled");
    disabled.SetEnabled(false);
    redo.SetTitle("Redo");
    redo.SetKeyEquivalent("z", cocoa::kEventModifierFlagCommand | cocoa::kEventModifierFlagShift);
    // Every item, the separator included, gets the same target and selector, so the logged sender
    // alone tells which item was chosen.
    for (NSMenuItem* item : {&close, &separator, &fish, &hidden, &disabled, &redo}) {
      menu.AddItem(item);
      item->SetTarget(&target);
      item->SetAction(cocoa::sel_registerName("doIt:"));
    }
    main.AddItem(&file);
    main.AddItem(&help);
  }
};

QStringList Texts(const QMenu& menu) {
  QStringList texts;
  // A separator is logged as "-", so the expected lists also pin down where it sits.
  for (QAction* action : menu.actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  return texts;
}

// Matching is on the displayed text, so escaped titles must be looked up with their doubled
// ampersand. Returns nullptr when no action matches.
QAction* ActionNamed(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// Opens `menu` as the user would, as far as filling goes.
void Open(QMenu& menu) { emit menu.aboutToShow(); }

class QtMenusTest : public testing::QtBackendTest {
 protected:
  bool InstallAsCurrent() const override { return true; }
  QtMenus& menus() { return backend().Menus(); }
  // Each call emits aboutToShow again, on the pop-up and then on its first entry (File). That
  // refills both menus and reruns the update handler, so callers always see fresh actions.
  QMenu& FileMenu() {
    QMenu* popup = menus().PopupMenu();
    Open(*popup);
    QMenu* file = popup->actions().at(0)->menu();
    Open(*file);
    return *file;
  }
  Tree tree;
};

TEST_F(QtMenusTest, PopupShowsTheTreeAsItIsWhenItOpens) {
  int updates = 0;
  menus().SetMenuUpdateHandler([&] {
    ++updates;
    tree.fish.SetTitle("Fish & Chips");
  });
  menus().ShowMainMenu(&tree.main);
  ASSERT_NE(menus().TrayIcon(), nullptr);
  QMenu* popup = menus().PopupMenu();
  Open(*popup);
  EXPECT_EQ(Texts(*popup), (QStringList{"File", "Help"}));
  QMenu& file = FileMenu();
  // The ampersand is shown as itself, not taken for a mnemonic; hidden items are left out.
  EXPECT_EQ(Texts(file), (QStringList{"Close", "-", "Fish && Chips", "Disabled", "Redo"}));
  EXPECT_FALSE(ActionNamed(file, "Disabled")->isEnabled());
  EXPECT_TRUE(ActionNamed(file, "Close")->isEnabled());
  EXPECT_EQ(ActionNamed(file, "Close")->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
  EXPECT_EQ(ActionNamed(file, "Redo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
  EXPECT_GE(updates, 2);  // before the pop-up and before the submenu

  // What the update changes is what the next opening shows.
  menus().SetMenuUpdateHandler([&] {
    tree.close.SetEnabled(false);
    tree.redo.SetTitle("Redo Typing");
  });
  // This second opening runs the new handler, so Close comes back disabled and Redo under its new
  // title.
  QMenu& again = FileMenu();
  EXPECT_FALSE(ActionNamed(again, "Close")->isEnabled());
  EXPECT_NE(ActionNamed(again, "Redo Typing"), nullptr);
}

TEST_F(QtMenusTest, ChoosingSendsTheItemsCurrentActionToItsCurrentTarget) {
  menus().ShowMainMenu(&tree.main);
  QMenu& file = FileMenu();
  ActionNamed(file, "Close")->trigger();
  // Delivery is waited for by pumping events rather than assumed to finish inside trigger().
  ASSERT_TRUE(testing::PumpUntil([&] { return !tree.target.received.empty(); }));
  EXPECT_EQ(tree.target.received[0], (std::pair<std::string, cocoa::id>{"doIt:", &tree.close}));

  // Rebound after the menu was filled: the choice follows the item.
  Recorder other;
  tree.fish.SetTarget(&other);
  tree.fish.SetAction(cocoa::sel_registerName("other:"));
  // This QAction was made before the rebinding, yet the choice must reach `other` with other:, and
  // tree.target must still hold just the one earlier entry.
  ActionNamed(file, "Fish && Chips")->trigger();
  ASSERT_TRUE(testing::PumpUntil([&] { return !other.received.empty(); }));
  EXPECT_EQ(other.received[0].first, "other:");
  EXPECT_EQ(tree.target.received.size(), 1U);
}

TEST_F(QtMenusTest, ItemsGoneOrDisabledSinceTheMenuOpenedSendNothing) {
  menus().ShowMainMenu(&tree.main);
  QMenu& file = FileMenu();
  QAction* close = ActionNamed(file, "Close");
  QAction* redo = ActionNamed(file, "Redo");
  // The QActions were taken before the change; triggering them after the item is removed or
  // disabled must send nothing. A fixed 100 ms pump is used because no event is expected.
  tree.file.Submenu()->RemoveItem(&tree.close);
  tree.redo.SetEnabled(false);
  close->trigger();
  redo->trigger();
  testing::Pump(100ms);
  EXPECT_TRUE(tree.target.received.empty());
}

TEST_F(QtMenusTest, NoMainMenuHidesTheTrayAndLeavesThePopupEmpty) {
  menus().ShowMainMenu(&tree.main);
  // A null main menu hides the tray icon but keeps it, since TrayIcon() is dereferenced just
  // below.
  menus().ShowMainMenu(nullptr);
  EXPECT_FALSE(menus().TrayIcon()->isVisible());
  QMenu* popup = menus().PopupMenu();
  Open(*popup);
  EXPECT_TRUE(popup->actions().isEmpty());
}

TEST_F(QtMenusTest, WindowMenuBarShortcutsWorkInTheWindow) {
  menus().ShowMainMenu(&tree.main);
  // A client whose callbacks do nothing: only the peer's menu bar matters here.
  struct : platform::WindowPeerClient {
    void PeerCheckBoxChanged(std::string_view, int) override {}
    void PeerPopupChanged(std::string_view, int) override {}
    void PeerButtonPressed(std::string_view) override {}
    bool PeerCloseRequested() override { return false; }
  } client;
  auto peer = backend().Windows().CreateWindowPeer(client, platform::WindowModel{});
  peer->SetMenuBar(&tree.main);
  peer->Show();
  auto* qtPeer = static_cast<QtWindowPeer*>(peer.get());
  // Waiting until the window is frontmost ensures xdotool's key reaches this window.
  ASSERT_TRUE(testing::PumpUntil([&] { return qtPeer->IsFrontmost(); }));
  auto* bar = qtPeer->Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (QAction* action : bar->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{"File", "Help"}));
  // Cmd+W on the system the menus come from is Ctrl+W here.
  ASSERT_TRUE(testing::Xdotool({"key", "ctrl+w"}));
  ASSERT_TRUE(testing::PumpUntil([&] { return !tree.target.received.empty(); }));
  EXPECT_EQ(tree.target.received[0].second, &tree.close);
  // A shortcut of an item disabled meanwhile does nothing: the update runs before it is matched.
  menus().SetMenuUpdateHandler([&] { tree.close.SetEnabled(false); });
  ASSERT_TRUE(testing::Xdotool({"key", "ctrl+w"}));
  testing::Pump(300ms);
  EXPECT_EQ(tree.target.received.size(), 1U);
}

TEST(QtMenuTitleTest, ShortcutsAndTitles) {
  struct Case {
    const char* key;
    std::uint64_t flags;
    const char* shortcut;
  };
  // Command maps to Ctrl, Control to Meta and Option to Alt. An empty key equivalent yields an
  // empty sequence whatever the flags.
  const Case cases[] = {
      {"w", cocoa::kEventModifierFlagCommand, "Ctrl+W"},
      {",", cocoa::kEventModifierFlagCommand, "Ctrl+,"},
      {"z", cocoa::kEventModifierFlagCommand | cocoa::kEventModifierFlagShift, "Ctrl+Shift+Z"},
      {"q", cocoa::kEventModifierFlagControl, "Meta+Q"},
      {"x", cocoa::kEventModifierFlagOption, "Alt+X"},
      {"", cocoa::kEventModifierFlagCommand, ""},
  };
  for (const Case& c : cases) {
    NSMenuItem item;
    item.SetKeyEquivalent(c.key, c.flags);
    EXPECT_EQ(QtShortcut(item), QKeySequence(QString::fromLatin1(c.shortcut))) << c.shortcut;
  }
  // Each ampersand is doubled: "&Undo" becomes "&&Undo", and the two in "A && B" become four.
  EXPECT_EQ(QtMenuTitle("&Undo"), "&&Undo");
  EXPECT_EQ(QtMenuTitle("A && B"), "A &&&& B");
  EXPECT_EQ(QtMenuTitle("Preferences..."), "Preferences...");
}

}  // namespace
}  // namespace nolv::qt
