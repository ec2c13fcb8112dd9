// The settings window as built: window properties, the ten controls, the single instance.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "localization/localized.h"
#include "menus/cocoa_menu_items.h"
#include "menus/main_menu_bar.h"
#include "platform/framework/application_menu_item.h"
#include "platform/framework/check_box.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/quit_menu_item.h"
#include "ui/settings_fixture.h"

namespace nolv::testing {
namespace {

using platform::ControlKind;

// Open runs after SetUp's Start, so the window is built from the live settings that Start set. The
// 64 minimum here matches the minimum the framework raises frames to in the WindowEx tests.
TEST_F(SettingsTest, WindowProperties) {
  headless::HeadlessWindow& window = Open();
  const platform::WindowModel& model = window.Model();
  EXPECT_EQ(model.title, "Nolv - Preferences");
  EXPECT_EQ(window.Frame().width, 300);
  EXPECT_EQ(window.Frame().height, 306);
  EXPECT_EQ(model.minWidth, 64);
  EXPECT_EQ(model.minHeight, 64);
  EXPECT_EQ(model.maxWidth, 32000);
  EXPECT_EQ(model.maxHeight, 32000);
  EXPECT_EQ(model.type, 0);
  EXPECT_FALSE(model.hasCloseButton);
  EXPECT_FALSE(model.hasMaximizeButton);
  EXPECT_FALSE(model.hasMinimizeButton);
  EXPECT_FALSE(model.hasFullScreenButton);
  EXPECT_FALSE(model.resizeable);
  EXPECT_FALSE(model.composite);
  EXPECT_FALSE(model.fullScreen);
  EXPECT_EQ(model.defaultLocation, 2);
  EXPECT_FALSE(model.hasBackgroundColor);
  EXPECT_TRUE(model.menuBarVisible);
  EXPECT_TRUE(model.liveResize);
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(window.Frontmost());
  // This compares addresses, so the window must hold the application's single menu bar object
  // itself, not a separate one.
  EXPECT_EQ(nolv::WindowSetting().MenuBar(), &nolv::MainMenuBar()) << "the application's one menu bar";
}

// Controls() is checked by position, so a control created in a different order fails even when its
// own properties are right.
TEST_F(SettingsTest, TenControlsInCreationOrder) {
  struct Expected {
    const char* name;
    ControlKind kind;
    int left, top, width, height;
    std::string caption;
    int tabIndex;
    bool lockLeft, lockTop, lockRight, lockBottom;
    bool isDefault, isCancel;
  };
  // Save is the only default button and Cancel the only cancel button. No control in this table
  // has tab index 3, so tab indexes run 0, 1, 2, then 4 to 10.
  const Expected expected[] = {
      {"PushButton1", ControlKind::PushButton, 200, 266, 80, 20, "Save", 0, false, false, true, true, true,
       false},
      {"PushButton2", ControlKind::PushButton, 98, 266, 90, 20, "Cancel", 1, false, false, true, true, false,
       true},
      {"CheckBox_Warning", ControlKind::CheckBox, 20, 97, 260, 20, "Warning if any of these characters", 2,
       true, true, true, false, false, false},
      {"CheckBox_command", ControlKind::CheckBox, 20, 20, 95, 20, "command", 4, true, true, false, false,
       false, false},
      {"CheckBox_option", ControlKind::CheckBox, 118, 20, 75, 20, "option", 5, true, true, false, false,
       false, false},
      {"CheckBox_control", ControlKind::CheckBox, 20, 46, 95, 20, "control", 6, true, true, false, false,
       false, false},
      {"CheckBox_shift", ControlKind::CheckBox, 118, 46, 75, 20, "shift", 7, true, true, false, false, false,
       false},
      {"PopupMenuFkey", ControlKind::PopupMenu, 200, 19, 80, 20, "", 8, true, true, false, false, false,
       false},
      {"Separator1", ControlKind::Separator, 20, 78, 260, 4, "", 9, true, true, true, false, false, false},
      {"Label1", ControlKind::Label, 42, 120, 238, 125, Localized::Warning_characters(""), 10, true, true,
       false, true, false, false},
  };
  headless::HeadlessWindow& window = Open();
  // The count is asserted first so that the indexed loop below never reads past the window's
  // controls.
  ASSERT_EQ(window.Controls().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    const platform::ControlModel& c = window.Controls()[i];
    // Each failure inside the loop is tagged with the control's name, because the ten rows share
    // the same checks.
    SCOPED_TRACE(e.name);
    EXPECT_EQ(c.name, e.name);
    EXPECT_EQ(c.kind, e.kind);
    // The four numbers are grouped as vectors so that a mismatch prints the whole rectangle at
    // once.
    EXPECT_EQ((std::vector<int>{c.left, c.top, c.width, c.height}),
              (std::vector<int>{e.left, e.top, e.width, e.height}));
    EXPECT_EQ(c.caption, e.caption);
    EXPECT_EQ(c.tabIndex, e.tabIndex);
    EXPECT_EQ((std::vector<bool>{c.lockLeft, c.lockTop, c.lockRight, c.lockBottom}),
              (std::vector<bool>{e.lockLeft, e.lockTop, e.lockRight, e.lockBottom}));
    EXPECT_EQ(c.isDefault, e.isDefault);
    EXPECT_EQ(c.isCancel, e.isCancel);
    // What every control sets.
    EXPECT_EQ(c.index, INT_MIN);
    EXPECT_EQ(c.tabPanelIndex, 0);
    EXPECT_TRUE(c.tabStop);
    EXPECT_TRUE(c.enabled);
    EXPECT_TRUE(c.visible);
    EXPECT_TRUE(c.allowAutoDeactivate);
    EXPECT_FALSE(c.transparent);
    EXPECT_EQ(c.fontName, "System");
    EXPECT_EQ(c.fontSize, 0);
    EXPECT_FALSE(c.bold || c.italic || c.underline);
  }
}

// Title, button captions, warning caption and label come from the translation, each falling back
// to English on its own; the modifier captions are the stored names and never change.
TEST_F(SettingsTest, TextsFollowTheTranslationButModifierNamesDoNot) {
  // The environment is set before Open because the captions are read when the window is built; it
  // is cleared right after so that later calls see English again.
  setenv("NOLV_TRANSLATIONS_DIR", NOLV_TEST_DATA_DIR "/translations", 1);
  setenv("LANGUAGE", "ja", 1);
  headless::HeadlessWindow& window = Open();  // the fixture's title translation is empty: English
  const std::string label = Localized::Warning_characters("");
  unsetenv("LANGUAGE");
  unsetenv("NOLV_TRANSLATIONS_DIR");

  ASSERT_NE(label, Localized::Warning_characters("")) << "the fixture translates the label";
  const std::pair<const char*, std::string> expected[] = {
      {"PushButton1", "\u4FDD\u5B58"},
      {"PushButton2", "\u30AD\u30E3\u30F3\u30BB\u30EB"},
      {"CheckBox_Warning", "Warning if any of these characters"},  // not in the translation
      {"CheckBox_command", "command"},
      {"CheckBox_option", "option"},
      {"CheckBox_control", "control"},
      {"CheckBox_shift", "shift"},
      {"Label1", label},
  };
  // Only the controls listed here are checked; PopupMenuFkey has no caption and is left out.
  for (const auto& [name, caption] : expected) EXPECT_EQ(window.Control(name)->caption, caption) << name;
}

// Row i holds "F" followed by i + 1, so F1 is row 0 and F14 is row 13, which is the row the open
// tests expect for F14.
TEST_F(SettingsTest, PopupOffersF1ToF19AndTheLabelWraps) {
  headless::HeadlessWindow& window = Open();
  std::vector<std::string> rows;
  for (int key = 1; key <= 19; ++key) rows.push_back("F" + std::to_string(key));
  EXPECT_EQ(window.Control("PopupMenuFkey")->rows, rows);
  const platform::ControlModel& label = *window.Control("Label1");
  EXPECT_TRUE(label.multiline);
  EXPECT_FALSE(label.selectable);
  // The label's text is expected in black (0x000000).
  EXPECT_EQ(label.textColor, 0x000000u);
}

// Sees the controls as CreateControls left them, before Open fills them.
class ProbeWindow : public nolv::WindowSetting {
 public:
  // The five values are pushed in the order Warning, command, option, control, shift.
  std::vector<bool> boxesBeforeOpen;
  // It starts at -2, which is neither a row nor -1 (no row), so a test can tell when Event_Open
  // never ran.
  int rowBeforeOpen = -2;

 protected:
  // The controls are recorded first and the base Event_Open is called after, so the values seen
  // are the ones CreateControls left.
  void Event_Open() override {
    for (const char* name :
         {"CheckBox_Warning", "CheckBox_command", "CheckBox_option", "CheckBox_control", "CheckBox_shift"}) {
      // A dynamic_cast to a reference throws std::bad_cast if the named control is not a CheckBox.
      boxesBeforeOpen.push_back(dynamic_cast<framework::CheckBox&>(*ControlNamed(name)).Value());
    }
    rowBeforeOpen = PopupMenuFkey().ListIndex();
    nolv::WindowSetting::Event_Open();
  }
};

// Every modifier and F5 (row 4) are set, so a window already filled at this point would show
// ticked boxes and row 4 rather than clear boxes and row 0.
TEST_F(SettingsTest, BeforeOpenEveryBoxIsClearAndTheFirstRowChosen) {
  App().Modifiers = {"command", "shift", "option", "control"};
  App().FKey = "F5";
  // The fields are checked right after NewWindow returns, so the Open event must run while the
  // window is being created.
  auto probe = framework::NewWindow<ProbeWindow>();
  EXPECT_EQ(probe->boxesBeforeOpen, std::vector<bool>(5, false));
  EXPECT_EQ(probe->rowBeforeOpen, 0);
}

// Row 2 is F3. After the first open the live modifiers change to option alone, so if the window
// were refilled only option would be ticked, not command and shift.
TEST_F(SettingsTest, ChoosingPreferencesAgainBringsTheSameWindowForwardUnchanged) {
  headless::HeadlessWindow& window = Open();
  class WindowSetting* first = &nolv::WindowSetting();
  ASSERT_TRUE(window.Tick("CheckBox_shift", true));
  ASSERT_TRUE(window.ChooseRow("PopupMenuFkey", 2));
  App().Modifiers = {"option"};  // must not be read again

  // Another window in front, then the item again.
  auto other = framework::NewWindow<PlainWindow>();
  EXPECT_FALSE(window.Frontmost());
  headless::HeadlessWindow& again = Open();

  EXPECT_EQ(&again, &window);
  EXPECT_EQ(&nolv::WindowSetting(), first);
  EXPECT_EQ(HeadlessWindowService().OpenCount(kSettingsTitle), 1);
  EXPECT_TRUE(window.Frontmost());
  EXPECT_EQ(Ticked(window), (std::vector<std::string>{"command", "shift"}));
  EXPECT_EQ(Row(window), 2);
}

// Cancel closes the window. The changed App value then shows up in the second window, which proves
// that a new instance was built and filled again.
TEST_F(SettingsTest, AClosedWindowIsReplacedByAFreshOne) {
  headless::HeadlessWindow& first = Open();
  ASSERT_TRUE(first.Tick("CheckBox_option", true));
  ASSERT_TRUE(first.Press("PushButton2"));
  EXPECT_TRUE(first.Closed());

  App().Modifiers = {"control"};
  headless::HeadlessWindow& second = Open();
  EXPECT_NE(&second, &first);
  EXPECT_EQ(HeadlessWindowService().OpenCount(kSettingsTitle), 1);
  EXPECT_EQ(Ticked(second), std::vector<std::string>{"control"}) << "filled from App anew";
}

// Each accessor must return the very MenuItem that MainMenuBar finds under that name, not an item
// with the same name.
TEST_F(SettingsTest, MenuItemAccessorsFindTheWindowsMenuBarItems) {
  Open();
  class WindowSetting& w = nolv::WindowSetting();
  const std::vector<std::pair<std::string, framework::MenuItem*>> items = {
      {"HelpMenu", &w.HelpMenu()},
      {"WindowMenu", &w.WindowMenu()},
      {"WindowBringAlltoFront", &w.WindowBringAlltoFront()},
      {"WindowSeparator1", &w.WindowSeparator1()},
      {"WindowZoom", &w.WindowZoom()},
      {"WindowMinimize", &w.WindowMinimize()},
      {"EditMenu", &w.EditMenu()},
      {"EditSelectAll", &w.EditSelectAll()},
      {"EditClear", &w.EditClear()},
      {"EditPaste", &w.EditPaste()},
      {"EditCopy", &w.EditCopy()},
      {"EditCut", &w.EditCut()},
      {"EditSeparator1", &w.EditSeparator1()},
      {"EditRedo", &w.EditRedo()},
      {"EditUndo", &w.EditUndo()},
      {"FileMenu", &w.FileMenu()},
      {"FileQuit", &w.FileQuit()},
      {"UntitledSeparator", &w.UntitledSeparator()},
      {"FilePreferences", &w.FilePreferences()},
      {"FileSeparator1", &w.FileSeparator1()},
      {"AppAbout", &w.AppAbout()},
      {"FileClose", &w.FileClose()},
  };
  for (const auto& [name, item] : items) {
    EXPECT_EQ(item->Name(), name);
    EXPECT_EQ(item, nolv::MainMenuBar()._Lookup(name)) << "the application's own item";
  }

  // Without a menu bar the accessors fail plainly.
  w.MenuBar(nullptr);
  // With the menu bar cleared, the accessors throw NilObjectException, and the native window then
  // reports no menu bar.
  EXPECT_THROW(w.FileQuit(), framework::NilObjectException);
  EXPECT_EQ(HeadlessWindowService().Find(kSettingsTitle)->MenuBar(), nullptr);
}

// The second Open brings the same window forward, so both checks look at one window's native menu
// bar.
TEST_F(SettingsTest, WindowShowsTheApplicationsMenuBar) {
  EXPECT_EQ(Open().MenuBar(), nolv::MainMenuBar().NativeMenu());
  EXPECT_NE(Open().MenuBar(), nullptr);
}

TEST_F(SettingsTest, EventsTheClassHandles) {
  // The event names are matched exactly and case-sensitively: "open" is not reported, and Close is
  // not handled by this class.
  EXPECT_TRUE(nolv::WindowSetting::IsEventImplemented("Open"));
  EXPECT_TRUE(nolv::WindowSetting::IsEventImplemented("Layout"));
  EXPECT_TRUE(nolv::WindowSetting::IsEventImplemented("CreateControls"));
  EXPECT_FALSE(nolv::WindowSetting::IsEventImplemented("Close"));
  EXPECT_FALSE(nolv::WindowSetting::IsEventImplemented("open"));
}

}  // namespace
}  // namespace nolv::testing
