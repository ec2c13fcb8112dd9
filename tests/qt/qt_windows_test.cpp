/*
 * Drives a QtWindowPeer for a preferences-like window on a real X server. It checks placement,
 * widget kinds and tab order built from ControlModels, and that updates from the framework raise
 * no user events. It checks that clicks and keys sent through xdotool reach a RecordingClient, and
 * how Return, Enter and Escape are routed. It also covers window-manager size hints, close
 * requests, frames and screens, and the menu bar. QtRespondersTest checks the responder chain the
 * backend exposes: focused text field, then window, then application. The fixture installs the
 * backend as current, builds the peer and its six controls in SetUp, and destroys the peer before
 * the backend in TearDown.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/qt/qt_window_peer.h"
#include "qt_test_support.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace nolv::qt {
namespace {

using namespace std::chrono_literals;
using platform::ControlKind;
using platform::ControlModel;

// Records what the window reports, as the framework Window would receive it.
struct RecordingClient : platform::WindowPeerClient {
  // The state arrives as an int; a click on the unchecked box is expected to report 1.
  void PeerCheckBoxChanged(std::string_view name, int state) override {
    events.push_back("check " + std::string(name) + " " + std::to_string(state));
  }
  void PeerPopupChanged(std::string_view name, int index) override {
    events.push_back("popup " + std::string(name) + " " + std::to_string(index));
  }
  void PeerButtonPressed(std::string_view name) override { events.push_back("press " + std::string(name)); }
  // Answering false keeps the window open, so tests can see that a close was only requested.
  bool PeerCloseRequested() override {
    events.push_back("close?");
    return false;
  }
  // Events are kept in arrival order; tests compare the whole vector so a duplicate press shows
  // up.
  std::vector<std::string> events;
};

platform::WindowModel SettingsLike() {
  platform::WindowModel model;
  model.title = "Nolv - Preferences";
  model.width = 300;
  model.height = 306;
  model.hasCloseButton = model.hasMaximizeButton = model.hasMinimizeButton = false;
  model.resizeable = false;
  model.defaultLocation = 2;
  return model;
}

// Sets only the name, kind, geometry and tab index; callers fill caption, rows and flags
// themselves.
ControlModel Control(const char* name, ControlKind kind, int left, int top, int width, int height,
                     int tabIndex) {
  ControlModel c;
  c.name = name;
  c.kind = kind;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.tabIndex = tabIndex;
  return c;
}

class QtWindowsTest : public testing::QtBackendTest {
 protected:
  bool InstallAsCurrent() const override { return true; }
  void SetUp() override {
    QtBackendTest::SetUp();
    // When the base SetUp skipped the test, no peer is made; TearDown still runs and resets an
    // empty owned_.
    if (IsSkipped()) return;
    // The peer reports to client_. client_ is declared before owned_, so the peer is destroyed
    // before the client it reports to.
    owned_ = backend().Windows().CreateWindowPeer(client_, SettingsLike());
    peer_ = static_cast<QtWindowPeer*>(owned_.get());
    // Save is the default button and Cancel the cancel button; the key-routing tests rely on both.
    ControlModel save = Control("Save", ControlKind::PushButton, 200, 266, 80, 20, 0);
    save.caption = "Save";
    save.isDefault = true;
    ControlModel cancel = Control("Cancel", ControlKind::PushButton, 98, 266, 90, 20, 1);
    cancel.caption = "Cancel";
    cancel.isCancel = true;
    ControlModel box = Control("Box", ControlKind::CheckBox, 20, 20, 95, 20, 4);
    box.caption = "command";
    ControlModel popup = Control("Popup", ControlKind::PopupMenu, 200, 19, 80, 20, 8);
    popup.rows = {"F1", "F2", "F3"};
    ControlModel line = Control("Line", ControlKind::Separator, 20, 78, 260, 4, 9);
    ControlModel label = Control("Label", ControlKind::Label, 42, 120, 238, 125, 10);
    label.caption = "- one\n- two";
    label.multiline = true;
    // Each control is created the first time UpdateControl sees its name; later calls with the
    // same name update it.
    for (const ControlModel& c : {save, cancel, box, popup, line, label}) peer_->UpdateControl(c);
  }
  void TearDown() override {
    // The peer is destroyed before the base TearDown releases the backend.
    owned_.reset();
    QtBackendTest::TearDown();
  }
  void ShowAndFocus() {
    peer_->Show();
    // Showing depends on the window manager, so the test waits until the peer reports itself
    // frontmost.
    ASSERT_TRUE(testing::PumpUntil([&] { return peer_->IsFrontmost(); }));
  }
  // The window and a control, which these tests never ask for after closing.
  QWidget& Window() const {
    QWidget* window = peer_->Widget();
    // Throwing turns a misuse into a test failure with a message instead of a null dereference.
    if (window == nullptr) throw std::logic_error("the window is closed");
    return *window;
  }
  QWidget& Widget(const char* name) const {
    QWidget* control = peer_->Control(name);
    if (control == nullptr) throw std::logic_error(std::string("no control ") + name);
    return *control;
  }
  // Clicks the middle-left of a control, where its box or text is.
  void Click(const char* name) {
    const platform::WindowFrame frame = peer_->Frame();
    const QWidget& w = Widget(name);
    // Example: with the frame at (100, 120) and Box at (20, 20, 95, 20), the click lands at x =
    // 128, y = 130.
    const int x = static_cast<int>(frame.left) + w.x() + 8;
    const int y = static_cast<int>(frame.top) + w.y() + w.height() / 2;
    ASSERT_TRUE(testing::Xdotool({"mousemove", QString::number(x), QString::number(y), "click", "1"}));
  }
  bool Saw(const std::string& event) {
    // Searches all events recorded so far, not just new ones; callers clear client_.events when an
    // earlier match would mislead.
    return testing::PumpUntil([&] {
      return std::find(client_.events.begin(), client_.events.end(), event) != client_.events.end();
    }, 3s);
  }

  RecordingClient client_;
  std::unique_ptr<platform::WindowPeer> owned_;
  QtWindowPeer* peer_ = nullptr;
};

TEST_F(QtWindowsTest, NewWindowIsCentredOnTheMainScreenWithItsContentSize) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const platform::WindowFrame frame = peer_->Frame();
  EXPECT_EQ(frame.width, 300);
  EXPECT_EQ(frame.height, 306);
  // Example: with an available area 1920 wide starting at 0, left is (1920 - 300) / 2 = 810.
  EXPECT_EQ(frame.left, area.left() + (area.width() - 300) / 2);
  EXPECT_EQ(frame.top, area.top() + (area.height() - 306) / 2);
  EXPECT_EQ(Window().windowTitle(), "Nolv - Preferences");
  const Qt::WindowFlags flags = Window().windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(QtWindowsTest, ControlsStandAtTheirModelGeometryWithTheirContents) {
  auto* save = qobject_cast<QPushButton*>(peer_->Control("Save"));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->geometry(), QRect(200, 266, 80, 20));
  EXPECT_EQ(save->text(), "Save");
  EXPECT_TRUE(save->isDefault());
  auto* box = qobject_cast<QCheckBox*>(peer_->Control("Box"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->checkState(), Qt::Unchecked);
  auto* popup = qobject_cast<QComboBox*>(peer_->Control("Popup"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->count(), 3);
  // No row is selected until a model sets listIndex.
  EXPECT_EQ(popup->currentIndex(), -1);
  EXPECT_NE(qobject_cast<QFrame*>(peer_->Control("Line")), nullptr);
  auto* label = qobject_cast<QLabel*>(peer_->Control("Label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "- one\n- two");
  EXPECT_TRUE(label->wordWrap());
  // The label takes no focus, so Tab passes it by.
  EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
  // Tab order follows the tab indices, not the creation order.
  EXPECT_EQ(save->nextInFocusChain(), &Widget("Cancel"));
  EXPECT_EQ(Widget("Cancel").nextInFocusChain(), box);
  EXPECT_EQ(box->nextInFocusChain(), popup);
}

TEST_F(QtWindowsTest, UpdatesFromTheFrameworkAreNoUserEvents) {
  ControlModel box = Control("Box", ControlKind::CheckBox, 20, 20, 95, 20, 4);
  box.visualState = platform::kChecked;
  peer_->UpdateControl(box);
  ControlModel popup = Control("Popup", ControlKind::PopupMenu, 200, 19, 80, 20, 8);
  popup.rows = {"F1", "F2", "F3"};
  popup.listIndex = 2;
  peer_->UpdateControl(popup);
  // A row outside the rows shows none.
  popup.listIndex = 19;
  peer_->UpdateControl(popup);
  // Gives any queued signal time to arrive before checking that nothing was reported.
  testing::Pump(50ms);
  EXPECT_TRUE(client_.events.empty());
  EXPECT_EQ(qobject_cast<QCheckBox*>(peer_->Control("Box"))->checkState(), Qt::Checked);
  EXPECT_EQ(qobject_cast<QComboBox*>(peer_->Control("Popup"))->currentIndex(), -1);
}

TEST_F(QtWindowsTest, WhatTheUserDoesReachesTheFramework) {
  ShowAndFocus();
  Click("Box");
  EXPECT_TRUE(Saw("check Box 1"));
  Click("Save");
  EXPECT_TRUE(Saw("press Save"));
  Widget("Popup").setFocus();
  // Home then Down should leave the pop-up on row 1; Saw waits for that report.
  ASSERT_TRUE(testing::Xdotool({"key", "Home", "Down"}));
  EXPECT_TRUE(Saw("popup Popup 1"));
  // Return presses the default button and Escape the cancel button, from a control that is no button.
  Widget("Box").setFocus();
  // Clears the earlier "press Save" so only presses from the keys below can match.
  client_.events.clear();
  ASSERT_TRUE(testing::Xdotool({"key", "Return"}));
  EXPECT_TRUE(Saw("press Save"));
  ASSERT_TRUE(testing::Xdotool({"key", "Escape"}));
  EXPECT_TRUE(Saw("press Cancel"));
}

// An open pop-up list is the list's until it closes: Return or Enter picks the highlighted row and
// Escape closes the list, and neither reaches the window's buttons. With the list closed, the window
// has them: Return and Enter press the default button, Escape the cancel button.
TEST_F(QtWindowsTest, OpenListKeepsReturnEnterAndEscapeFromTheWindow) {
  ControlModel popupModel = Control("Popup", ControlKind::PopupMenu, 200, 19, 80, 20, 8);
  popupModel.rows = {"F1", "F2", "F3"};
  popupModel.listIndex = 1;
  ShowAndFocus();
  auto* popup = qobject_cast<QComboBox*>(peer_->Control("Popup"));
  ASSERT_NE(popup, nullptr);
  const auto listOpen = [popup] { return popup->view()->isVisible(); };
  const struct {
    bool openList;
    const char* key;
    std::vector<std::string> events;
    int row;  // the pop-up's row afterwards
  } cases[] = {
      {true, "Return", {"popup Popup 0"}, 0},
      {true, "KP_Enter", {"popup Popup 0"}, 0},
      {true, "Escape", {}, 1},
      {false, "Return", {"press Save"}, 1},
      {false, "KP_Enter", {"press Save"}, 1},
      {false, "Escape", {"press Cancel"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.openList ? "list open, " : "list closed, ") + c.key);
    // Resetting the model at the start of every case puts the pop-up back on row 1.
    peer_->UpdateControl(popupModel);
    popup->setFocus();
    ASSERT_TRUE(testing::PumpUntil([&] { return popup->hasFocus(); }));
    client_.events.clear();
    if (c.openList) {
      Click("Popup");
      ASSERT_TRUE(testing::PumpUntil(listOpen));
      // Up moves the highlight in the open list from row 1 to row 0, which Return or Enter then
      // picks.
      ASSERT_TRUE(testing::Xdotool({"key", "Up"}));
    }
    ASSERT_TRUE(testing::Xdotool({"key", c.key}));
    const bool listClosed = testing::PumpUntil([&] { return !listOpen(); }, 2s);
    // Waits for as many events as expected, then 200 ms more so that an extra button press would
    // break the equality below.
    testing::PumpUntil([&] { return client_.events.size() >= c.events.size(); }, 2s);
    testing::Pump(200ms);  // time for anything more to arrive
    EXPECT_TRUE(listClosed);
    EXPECT_EQ(client_.events, c.events);
    EXPECT_EQ(popup->currentIndex(), c.row);
    EXPECT_TRUE(Window().isVisible());
    // Closes a list left open so the next case starts with it closed.
    if (!listClosed) popup->hidePopup();
  }
}

// As in a dialog, Return or Enter on a focused push button presses that button, so Tab to Cancel and
// Return cancels; on any other control they press the default button. Escape always cancels.
TEST_F(QtWindowsTest, ReturnOnAFocusedButtonPressesThatButton) {
  const struct {
    const char* focus;
    const char* key;
    const char* pressed;
  } cases[] = {
      {"Cancel", "Return", "press Cancel"}, {"Cancel", "KP_Enter", "press Cancel"},
      {"Save", "Return", "press Save"},     {"Box", "Return", "press Save"},
      {"Box", "KP_Enter", "press Save"},    {"Save", "Escape", "press Cancel"},
      {"Cancel", "Escape", "press Cancel"},
  };
  ShowAndFocus();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.focus) + " focused, " + c.key);
    // Gives focus the way Tab would, as a user reaching the button by keyboard.
    Widget(c.focus).setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testing::PumpUntil([&] { return Widget(c.focus).hasFocus(); }));
    client_.events.clear();
    ASSERT_TRUE(testing::Xdotool({"key", c.key}));
    EXPECT_TRUE(Saw(c.pressed));
    testing::Pump(100ms);  // time for a second press to arrive
    // Exactly one press is expected; a second one would mean the key fired both the focused and
    // the default button.
    EXPECT_EQ(client_.events, std::vector<std::string>{c.pressed});
  }
}

// The window manager learns the window's size limits from WM_NORMAL_HINTS; a window that cannot be
// resized has one size there, its own, menu bar included.
TEST_F(QtWindowsTest, SizeHintsOfTheWindowManagerFollowResizeable) {
  // A bar with one File item that has a submenu is enough to give the window a menu bar.
  cocoa::NSMenu main;
  cocoa::NSMenuItem file;
  file.SetTitle("File");
  file.EnsureSubmenu();
  main.AddItem(&file);
  const struct {
    const char* name;
    bool resizeable;
    bool menuBar;
  } cases[] = {{"fixed", false, false}, {"fixed with a menu bar", false, true}, {"resizeable", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::WindowModel model = SettingsLike();
    model.resizeable = c.resizeable;
    peer_->Update(model);
    peer_->SetMenuBar(c.menuBar ? &main : nullptr);
    ShowAndFocus();
    Display* display = QtX11Display();
    ASSERT_NE(display, nullptr);
    XSizeHints hints{};
    const auto read = [&] {
      long supplied = 0;
      XSync(display, False);
      // XSync lets properties Qt has set reach the server before they are read; read is false
      // while the window has no WM_NORMAL_HINTS.
      return XGetWMNormalHints(display, Window().winId(), &hints, &supplied) != 0;
    };
    const QSize size = Window().size();
    if (c.resizeable) {
      ASSERT_TRUE(testing::PumpUntil([&] { return read() && (hints.flags & PMinSize) != 0; }));
      // A resizable window must allow shrinking below its size and must not pin the maximum width
      // to the minimum.
      EXPECT_LT(hints.min_width, size.width());
      EXPECT_FALSE((hints.flags & PMaxSize) != 0 && hints.max_width == hints.min_width);
    } else {
      EXPECT_EQ(size.width(), 300);
      // Only the menu bar makes the window taller than its 306-pixel content.
      EXPECT_EQ(size.height() > 306, c.menuBar);
      EXPECT_TRUE(testing::PumpUntil([&] {
        return read() && (hints.flags & PMinSize) != 0 && (hints.flags & PMaxSize) != 0 &&
               QSize(hints.min_width, hints.min_height) == size &&
               QSize(hints.max_width, hints.max_height) == size;
      })) << "min " << hints.min_width << "x" << hints.min_height << ", max " << hints.max_width
          << "x" << hints.max_height << ", window " << size.width() << "x" << size.height();
    }
    // Frame reports the content height, 306, whether or not a menu bar sits above it.
    EXPECT_EQ(peer_->Frame().height, 306);
  }
  // Detaches the bar before main and file go out of scope.
  peer_->SetMenuBar(nullptr);
}

TEST_F(QtWindowsTest, CloseRequestsAreTheFrameworksToDecide) {
  ShowAndFocus();
  // Sends a close event; the client answers false, so the window must stay visible.
  Window().close();  // as the window manager's close would
  EXPECT_TRUE(Saw("close?"));
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(QtWindowsTest, FramesScreensAndClosing) {
  ShowAndFocus();
  peer_->SetFrame({100, 120, 300, 306});
  // Moving goes through the window manager, so the new position is polled for.
  EXPECT_TRUE(testing::PumpUntil([&] {
    const auto f = peer_->Frame();
    return f.left == 100 && f.top == 120;
  }));
  const auto screens = backend().Screens().Screens();
  EXPECT_EQ(peer_->ScreenId(), screens.at(0).id);
  peer_->SetFrame({-5000, -5000, 300, 306});
  testing::Pump(50ms);
  // A frame that lies on no screen gives screen id -1.
  EXPECT_EQ(peer_->ScreenId(), -1);
  peer_->SetFrame({100, 120, 300, 306});
  testing::Pump(50ms);
  peer_->Close();
  EXPECT_FALSE(peer_->IsFrontmost());
  // After closing, calls do nothing and the frame is the last one.
  peer_->Show();
  peer_->SetFrame({0, 0, 10, 10});
  // After Close, SetFrame is ignored and Frame keeps reporting the last frame, at left 100.
  EXPECT_EQ(peer_->Frame().left, 100);
  EXPECT_EQ(peer_->Widget(), nullptr);
}

TEST_F(QtWindowsTest, MenuBarKeepsTheContentAreaInPlace) {
  const platform::WindowFrame before = peer_->Frame();
  cocoa::NSMenu main;
  cocoa::NSMenuItem file;
  file.SetTitle("File");
  file.EnsureSubmenu();
  main.AddItem(&file);
  peer_->SetMenuBar(&main);
  ShowAndFocus();
  testing::Pump(50ms);
  const platform::WindowFrame after = peer_->Frame();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.height, 306);
  // The widget grows by the bar's height while the frame keeps the content's 306.
  EXPECT_GT(Window().height(), 306);
  peer_->SetMenuBar(nullptr);
}

// The responder chain: a text field with its undo state, the window, the application.
class QtRespondersTest : public QtWindowsTest {
 protected:
  // Builds a throwaway menu item carrying the action's selector and asks the responder's
  // validateMenuItem: whether it is enabled.
  bool Validates(cocoa::id responder, const char* action) {
    cocoa::NSMenuItem item;
    item.SetAction(cocoa::sel_registerName(action));
    return cocoa::AsBool(cocoa::Send(responder, "validateMenuItem:", {static_cast<cocoa::id>(&item)}));
  }
  static bool Responds(cocoa::id responder, const char* action) {
    // Only checks that the selector is understood; whether the action is enabled is what Validates
    // answers.
    return responder->RespondsToSelector(cocoa::sel_registerName(action));
  }
};

TEST_F(QtRespondersTest, WithoutAWindowOnlyTheApplicationAnswers) {
  // With the window hidden, only the application remains in the chain.
  peer_->Hide();
  testing::Pump(50ms);
  const auto chain = backend().Responders().ResponderChain();
  ASSERT_EQ(chain.size(), 1U);
  EXPECT_TRUE(Responds(chain[0], "arrangeInFront:"));
  EXPECT_FALSE(Responds(chain[0], "performClose:"));
  EXPECT_FALSE(Responds(chain[0], "undo:"));
}

TEST_F(QtRespondersTest, WindowWithoutTitleBarButtonsRefusesCloseMinimiseAndZoom) {
  ShowAndFocus();
  const auto chain = backend().Responders().ResponderChain();
  // The chain is the window, then the application.
  ASSERT_EQ(chain.size(), 2U);
  cocoa::id window = chain[0];
  for (const char* action : {"performClose:", "performMiniaturize:", "performZoom:", "undo:", "redo:"}) {
    EXPECT_TRUE(Responds(window, action)) << action;
    // The window understands these actions but refuses them: it has no title-bar buttons and
    // nothing to undo.
    EXPECT_FALSE(Validates(window, action)) << action;
  }
  // Nothing to redo: the undo manager says so.
  cocoa::id manager = cocoa::AsId(cocoa::Send(window, "undoManager"));
  EXPECT_FALSE(cocoa::AsBool(cocoa::Send(manager, "canRedo")));
  // Refused, so the client must never see "close?".
  cocoa::Send(window, "performClose:", {});
  testing::Pump(100ms);
  EXPECT_TRUE(client_.events.empty());
  // Empties the autorelease pool that the Send calls may have filled.
  cocoa::DrainAutoreleasePool();
}

TEST_F(QtRespondersTest, WindowWithACloseButtonClosesThroughTheFramework) {
  platform::WindowModel model = SettingsLike();
  model.hasCloseButton = true;
  peer_->Update(model);
  ShowAndFocus();
  cocoa::id window = backend().Responders().ResponderChain().at(0);
  EXPECT_TRUE(Validates(window, "performClose:"));
  cocoa::Send(window, "performClose:", {});
  EXPECT_TRUE(Saw("close?"));
  cocoa::DrainAutoreleasePool();
}

TEST_F(QtRespondersTest, FocusedTextFieldAnswersUndoRedoAndSelectAll) {
  QWidget* content = peer_->Content();
  ASSERT_NE(content, nullptr);
  // The field is a child of the content widget, so Qt deletes it along with the window.
  auto* field = new QLineEdit(content);
  field->setGeometry(20, 200, 200, 24);
  field->show();
  ShowAndFocus();
  field->setFocus();
  ASSERT_TRUE(testing::PumpUntil([&] { return QApplication::focusWidget() == field; }));
  auto chain = backend().Responders().ResponderChain();
  // With the field focused, the chain is field, window, application.
  ASSERT_EQ(chain.size(), 3U);
  cocoa::id text = chain[0];
  // An empty field has nothing to undo and nothing to select.
  EXPECT_FALSE(Validates(text, "undo:"));
  EXPECT_FALSE(Validates(text, "selectAll:"));
  field->insert("typed");
  EXPECT_TRUE(Validates(text, "undo:"));
  // After typing, the window's undo validation follows the field's undo state.
  EXPECT_TRUE(Validates(chain[1], "undo:"));  // the window's undo manager follows the field
  EXPECT_TRUE(Validates(text, "selectAll:"));
  cocoa::Send(text, "undo:", {});
  EXPECT_EQ(field->text(), "");
  cocoa::id manager = cocoa::AsId(cocoa::Send(text, "undoManager"));
  EXPECT_TRUE(cocoa::AsBool(cocoa::Send(manager, "canRedo")));
  // Redo puts "typed" back, so select-all then selects exactly that text.
  cocoa::Send(text, "redo:", {});
  cocoa::Send(text, "selectAll:", {});
  EXPECT_EQ(field->selectedText(), "typed");
  cocoa::DrainAutoreleasePool();
}

}  // namespace
}  // namespace nolv::qt
