/*
 * Checks the menu bar that MainMenuBar() builds and keeps: the tree's shape, item classes, names,
 * titles, shortcuts and auto-enable flags against a fixed table, the native NSMenu that mirrors
 * it, lookup by name, translated titles, and what happens when a builder throws. Flatten turns the
 * tree into a depth-first list in building order so it can be compared row by row with Table().
 * FailingEditBar is injected through MainMenuBarBuiltBy to show that a throwing builder leaves no
 * bar stored and that the next MainMenuBar() call builds a plain bar from scratch.
 */
#include "menus/main_menu_bar.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "menus/cocoa_menu_items.h"
#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/framework/application_menu_item.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/quit_menu_item.h"
#include "support/test_environment.h"

namespace nolv::testing {
namespace {

using framework::MenuItem;

// One expected item, listed in the order Flatten produces.
struct Row {
  const char* parent;  // "" for the bar
  std::type_index type;
  const char* name;
  const char* text;
  const char* shortcut;  // nullptr: never assigned
  // Separators and top menus here are auto-enabled; the Close and Window items are not.
  bool autoEnabled;
};

// Built on the first call and kept; its 22 rows are the 4 top menus plus 6, 8, 4 and 0 children.
const std::vector<Row>& Table() {
  using namespace CocoaMenu;
  using framework::ApplicationMenuItem;
  using framework::QuitMenuItem;
  // A shortcut of "" means one was assigned and is empty, as on the top menus; nullptr means none
  // was ever assigned, as on separators.
  static const std::vector<Row> rows = {
      {"", typeid(MenuItem), "FileMenu", "File", "", true},
      {"FileMenu", typeid(CocoaMenuItemClose), "FileClose", "Close", "Cmd+W", false},
      {"FileMenu", typeid(ApplicationMenuItem), "AppAbout", "About", "", true},
      {"FileMenu", typeid(ApplicationMenuItem), "FileSeparator1", "-", nullptr, true},
      {"FileMenu", typeid(ApplicationMenuItem), "FilePreferences", "Preferences...", "Cmd+,", true},
      {"FileMenu", typeid(MenuItem), "UntitledSeparator", "-", nullptr, true},
      {"FileMenu", typeid(QuitMenuItem), "FileQuit", "Quit", "Cmd+Q", true},
      {"", typeid(MenuItem), "EditMenu", "Edit", "", true},
      {"EditMenu", typeid(CocoaMenuItemUndo), "EditUndo", "&Undo", "Cmd+Z", true},
      {"EditMenu", typeid(CocoaMenuItemRedo), "EditRedo", "Redo", "Cmd+Shift+Z", true},
      {"EditMenu", typeid(MenuItem), "EditSeparator1", "-", nullptr, true},
      {"EditMenu", typeid(MenuItem), "EditCut", "Cut", "Cmd+X", true},
      {"EditMenu", typeid(MenuItem), "EditCopy", "Copy", "Cmd+C", true},
      {"EditMenu", typeid(MenuItem), "EditPaste", "Paste", "Cmd+V", true},
      {"EditMenu", typeid(MenuItem), "EditClear", "Delete", "", true},
      {"EditMenu", typeid(CocoaMenuItemSelectAll), "EditSelectAll", "Select All", "Cmd+A", true},
      {"", typeid(MenuItem), "WindowMenu", "Window", "", true},
      {"WindowMenu", typeid(MenuItemMinimize), "WindowMinimize", "Minimize", "Cmd+M", false},
      {"WindowMenu", typeid(MenuItemZoom), "WindowZoom", "Zoom", "", false},
      {"WindowMenu", typeid(MenuItem), "WindowSeparator1", "-", nullptr, true},
      {"WindowMenu", typeid(MenuItemBringAllToFront), "WindowBringAlltoFront", "Bring All to Front",
       "", false},
      {"", typeid(MenuItem), "HelpMenu", "Help", "", true},
  };
  return rows;
}

// The tree in building order: each item with the Name of its parent ("" for the bar).
std::vector<std::pair<std::string, const MenuItem*>> Flatten(const MenuItem& root) {
  std::vector<std::pair<std::string, const MenuItem*>> items;
  // A std::function lets the lambda call itself; each item is recorded before its children, so the
  // order is pre-order with the parent given by Name.
  std::function<void(const MenuItem&, const std::string&)> walk = [&](const MenuItem& menu,
                                                                      const std::string& parent) {
    for (int i = 0; i < menu.Count(); ++i) {
      const MenuItem* item = menu.Item(i);
      items.emplace_back(parent, item);
      walk(*item, item->Name());
    }
  };
  walk(root, "");
  return items;
}

TEST(MainMenuBarTest, TreeHoldsTheTwentyTwoItemsInBuildingOrder) {
  const auto items = Flatten(MainMenuBar());
  ASSERT_EQ(items.size(), Table().size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Row& row = Table()[i];
    const auto& [parent, item] = items[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(parent, row.parent);
    // typeid on the dereferenced item gives its dynamic type, so a subclass where the table names
    // a base class fails.
    EXPECT_EQ(std::type_index(typeid(*item)), row.type);
    EXPECT_EQ(item->Name(), row.name);
    EXPECT_EQ(item->Text(), row.text);
    EXPECT_EQ(item->AutoEnabled(), row.autoEnabled);
    EXPECT_TRUE(item->Visible());
    EXPECT_EQ(item->ShortcutAssigned(), row.shortcut != nullptr);
    // An item whose shortcut was never assigned reads as "".
    EXPECT_EQ(item->Shortcut(), row.shortcut != nullptr ? row.shortcut : "");
  }
}

TEST(MainMenuBarTest, MenusHoldSixEightFourAndNoItems) {
  class MainMenuBar& bar = MainMenuBar();
  ASSERT_EQ(bar.Count(), 4);
  EXPECT_EQ(bar.Item(0)->Count(), 6);
  EXPECT_EQ(bar.Item(1)->Count(), 8);
  EXPECT_EQ(bar.Item(2)->Count(), 4);
  EXPECT_EQ(bar.Item(3)->Count(), 0);
}

TEST(MainMenuBarTest, TheAccessorBuildsOnceAndAnswersTheSameBar) {
  class MainMenuBar* first = &MainMenuBar();
  // The second call answers the very same object, not a rebuilt one.
  EXPECT_EQ(&MainMenuBar(), first);
  EXPECT_EQ(first->Count(), 4);
}

TEST(MainMenuBarTest, LookupFindsItemsAnywhereByTheirExactName) {
  class MainMenuBar& bar = MainMenuBar();
  auto* about = dynamic_cast<framework::ApplicationMenuItem*>(bar._Lookup("AppAbout"));
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->Text(), "About");
  EXPECT_NE(dynamic_cast<CocoaMenu::MenuItemBringAllToFront*>(bar._Lookup("WindowBringAlltoFront")),
            nullptr);
  // Names match exactly: "AllTo" does not find "Allto".
  EXPECT_EQ(bar._Lookup("WindowBringAllToFront"), nullptr);
  // Child looks at the top menus only.
  EXPECT_NE(bar.Child("EditMenu"), nullptr);
  // EditUndo exists but is not a top menu, so Child misses it while _Lookup finds it.
  EXPECT_EQ(bar.Child("EditUndo"), nullptr);
}

TEST(MainMenuBarTest, NativeMenusMirrorTitlesSeparatorsAndKeys) {
  const cocoa::NSMenu* menu = MainMenuBar().NativeMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->Items().size(), 4u);
  const cocoa::NSMenuItem* edit = menu->ItemWithTitle("Edit");
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(edit->Submenu(), nullptr);
  const auto& items = edit->Submenu()->Items();
  ASSERT_EQ(items.size(), 8u);

  struct Expect {
    const char* title;
    bool separator;
    const char* key;
    std::uint64_t modifiers;
  };
  // Modifiers are a bitwise or of flags: "Cmd+Shift+Z" on Redo becomes cmd | shift with the key
  // "z".
  const std::uint64_t cmd = cocoa::kEventModifierFlagCommand;
  const std::uint64_t shift = cocoa::kEventModifierFlagShift;
  const Expect expected[] = {
      {"Undo", false, "z", cmd}, {"Redo", false, "z", cmd | shift}, {"", true, "", 0},
      {"Cut", false, "x", cmd},  {"Copy", false, "c", cmd},         {"Paste", false, "v", cmd},
      {"Delete", false, "", 0},  {"Select All", false, "a", cmd},
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    // The native title drops the "&" of "&Undo" and a separator's title is empty.
    EXPECT_EQ(items[i]->Title(), expected[i].title);
    EXPECT_EQ(items[i]->IsSeparatorItem(), expected[i].separator);
    EXPECT_EQ(items[i]->KeyEquivalent(), expected[i].key);
    EXPECT_EQ(items[i]->KeyEquivalentModifierMask(), expected[i].modifiers);
  }
}

class LocalizedTitlesTest : public ::testing::Test {
 protected:
  // Unset after each test so later tests do not build their bar from the test translations.
  void TearDown() override { unsetenv("NOLV_TRANSLATIONS_DIR"); }
};

TEST_F(LocalizedTitlesTest, TitlesAreThoseOfTheLanguageAtBuildTime) {
  // NOLV_TEST_DATA_DIR is a string literal joined at compile time to the subdirectory.
  setenv("NOLV_TRANSLATIONS_DIR", NOLV_TEST_DATA_DIR "/translations", 1);
  setenv("LANGUAGE", "ja", 1);
  class MainMenuBar& bar = MainMenuBar();
  EXPECT_EQ(bar.Child("FileMenu")->Text(), "ファイル");
  EXPECT_EQ(bar._Lookup("FilePreferences")->Text(), "環境設定...");
  // Keys the translation lacks keep English; fixed titles stay fixed.
  EXPECT_EQ(bar.Child("HelpMenu")->Text(), "Help");
  // "&Undo" is a fixed title, left untranslated.
  EXPECT_EQ(bar._Lookup("EditUndo")->Text(), "&Undo");

  unsetenv("LANGUAGE");
  // The second call answers the bar already built, whose titles were fixed when it was built, so
  // dropping LANGUAGE changes nothing.
  EXPECT_EQ(MainMenuBar().Child("FileMenu")->Text(), "ファイル");
}

// A bar whose Edit builder fails after building some of its menu.
class FailingEditBar : public MainMenuBar {
 public:
  // Holds a reference to the caller's counter, which must outlive the bar.
  explicit FailingEditBar(int& fileMenusBuilt) : fileMenusBuilt_(fileMenusBuilt) {}
  void Untitled0() override {
    MainMenuBar::Untitled0();
    ++fileMenusBuilt_;
  }
  void Untitled1() override {
    MainMenuBar::Untitled1();
    // Thrown after the base Edit builder ran, so the bar fails partly built.
    throw framework::RuntimeException("text lookup failed");
  }
  // The base builder is not called here; reaching this at all is reported as a failure.
  void Untitled2() override { ADD_FAILURE() << "no builder runs after a failed one"; }

 private:
  int& fileMenusBuilt_;
};

TEST(MainMenuBarTest, AFailingBuilderStoresNoBarAndTheNextCallStartsAgain) {
  int fileMenusBuilt = 0;
  EXPECT_THROW(MainMenuBarBuiltBy([&] { return std::make_unique<FailingEditBar>(fileMenusBuilt); }),
               framework::RuntimeException);
  // The File builder ran exactly once before the failure.
  EXPECT_EQ(fileMenusBuilt, 1);
  EXPECT_FALSE(MainMenuBarExists());

  class MainMenuBar& bar = MainMenuBar();
  // With no injected factory the next call builds the plain class, so the failed subclass left no
  // trace.
  EXPECT_EQ(typeid(bar), typeid(class MainMenuBar));
  EXPECT_EQ(bar.Count(), 4);
  EXPECT_EQ(Flatten(bar).size(), 22u);
}

}  // namespace
}  // namespace nolv::testing
