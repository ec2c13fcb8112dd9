/*
 * Builds the application's one menu bar on first use and keeps it in a function-local slot, which
 * a late finalizer empties. Each Untitled method adds one top menu and then its items. Every item
 * is made by Make from a row holding a name, an auto-enable flag, text and a shortcut. AddTo finds
 * the top menu by its name, so a top menu must be added before any of its items.
 * MainMenuBarBuiltBy runs the builder and Constructor and stores the bar only after both succeed;
 * MainMenuBar is the accessor that asks for a plain bar.
 */
#include "menus/main_menu_bar.h"

#include <string>

#include "localization/localized_menu.h"
#include "menus/cocoa_menu_items.h"
#include "platform/framework/application_menu_item.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/quit_menu_item.h"
#include "platform/framework/runtime.h"

namespace nolv {

namespace {

// A function-local static is constructed on its first call, so the slot exists before the
// finalizer registration below uses it, whatever the order of static initialisation elsewhere.
std::unique_ptr<class MainMenuBar>& Instance() {
  static std::unique_ptr<class MainMenuBar> instance;
  return instance;
}

// Late: the application and the settings window show this bar until they are gone.
[[maybe_unused]] const bool kReset =
    (framework::AddFinalizer([] { Instance().reset(); }, framework::FinalizerStage::Late), true);

// What one item of the bar is made from; every item is made the same way, in this order of steps.
struct ItemRow {
  const char* name;
  bool autoEnabled;
  std::string text;
  const char* shortcut;  // nullptr: a separator, which gets no shortcut at all
};

template <typename ItemClass>
std::unique_ptr<framework::MenuItem> Make(const ItemRow& row) {
  auto item = std::make_unique<ItemClass>();
  item->Name(row.name);
  item->AutoEnabled(row.autoEnabled);
  item->Text(row.text);
  item->Visible(true);
  // Separator rows pass nullptr and get no Shortcut call at all; top-menu rows pass an empty
  // string, which is still set.
  if (row.shortcut != nullptr) item->Shortcut(row.shortcut);
  return item;
}

// Appends an item to the top menu of that name, asked for afresh each time.
void AddTo(framework::MenuBar& bar, const char* menuName,
           std::unique_ptr<framework::MenuItem> item) {
  // Throws NilObjectException when no top menu has that name, for example when an item is added to
  // "EditMenu" before Untitled1 has added that menu.
  framework::MenuItem* menu = bar.Child(menuName);
  if (menu == nullptr) {
    throw framework::NilObjectException(std::string("The menu \"") + menuName +
                                        "\" does not exist.");
  }
  menu->AddMenu(std::move(item));
}

}  // namespace

void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
}

void MainMenuBar::Untitled0() {
  using CocoaMenu::CocoaMenuItemClose;
  // The top menu comes first because every AddTo below looks it up by the name "FileMenu".
  AddMenu(Make<framework::MenuItem>({"FileMenu", true, LocalizedMenu::kFile(""), ""}));
  AddTo(*this, "FileMenu",
        Make<CocoaMenuItemClose>({"FileClose", false, LocalizedMenu::kFileClose(""), "Cmd+W"}));
  AddTo(*this, "FileMenu", Make<framework::ApplicationMenuItem>({"AppAbout", true, "About", ""}));
  AddTo(*this, "FileMenu",
        Make<framework::ApplicationMenuItem>({"FileSeparator1", true, "-", nullptr}));
  AddTo(*this, "FileMenu",
        Make<framework::ApplicationMenuItem>(
            {"FilePreferences", true, LocalizedMenu::kPreferences(""), "Cmd+,"}));
  AddTo(*this, "FileMenu", Make<framework::MenuItem>({"UntitledSeparator", true, "-", nullptr}));
  AddTo(*this, "FileMenu", Make<framework::QuitMenuItem>({"FileQuit", true, "Quit", "Cmd+Q"}));
}

void MainMenuBar::Untitled1() {
  using namespace CocoaMenu;
  AddMenu(Make<framework::MenuItem>({"EditMenu", true, LocalizedMenu::kEdit(""), ""}));
  AddTo(*this, "EditMenu", Make<CocoaMenuItemUndo>({"EditUndo", true, "&Undo", "Cmd+Z"}));
  AddTo(*this, "EditMenu", Make<CocoaMenuItemRedo>({"EditRedo", true, "Redo", "Cmd+Shift+Z"}));
  AddTo(*this, "EditMenu", Make<framework::MenuItem>({"EditSeparator1", true, "-", nullptr}));
  AddTo(*this, "EditMenu",
        Make<framework::MenuItem>({"EditCut", true, LocalizedMenu::kCut(""), "Cmd+X"}));
  AddTo(*this, "EditMenu",
        Make<framework::MenuItem>({"EditCopy", true, LocalizedMenu::kCopy(""), "Cmd+C"}));
  AddTo(*this, "EditMenu",
        Make<framework::MenuItem>({"EditPaste", true, LocalizedMenu::kPaste(""), "Cmd+V"}));
  AddTo(*this, "EditMenu",
        Make<framework::MenuItem>({"EditClear", true, LocalizedMenu::kDelete(""), ""}));
  AddTo(*this, "EditMenu",
        Make<CocoaMenuItemSelectAll>(
            {"EditSelectAll", true, LocalizedMenu::kSelectAll(""), "Cmd+A"}));
}

void MainMenuBar::Untitled2() {
  using namespace CocoaMenu;
  AddMenu(Make<framework::MenuItem>({"WindowMenu", true, LocalizedMenu::kWindow(""), ""}));
  AddTo(*this, "WindowMenu",
        Make<MenuItemMinimize>({"WindowMinimize", false, LocalizedMenu::kMinimize(""), "Cmd+M"}));
  AddTo(*this, "WindowMenu",
        Make<MenuItemZoom>({"WindowZoom", false, LocalizedMenu::kZoom(""), ""}));
  AddTo(*this, "WindowMenu", Make<framework::MenuItem>({"WindowSeparator1", true, "-", nullptr}));
  AddTo(*this, "WindowMenu",
        Make<MenuItemBringAllToFront>(
            {"WindowBringAlltoFront", false, LocalizedMenu::kBringAllToFront(""), ""}));
}

void MainMenuBar::Untitled3() {
  AddMenu(Make<framework::MenuItem>({"HelpMenu", true, LocalizedMenu::kHelp(""), ""}));
}

class MainMenuBar& MainMenuBarBuiltBy(
    const std::function<std::unique_ptr<class MainMenuBar>()>& make) {
  auto& instance = Instance();
  // Only the first successful call builds a bar; later calls return the same one and never call
  // make.
  if (!instance) {
    // Stored only once it is complete: a builder that raises leaves no half-built bar behind.
    std::unique_ptr<class MainMenuBar> bar = make();
    // A builder that returns null raises here instead of storing an empty slot, so
    // MainMenuBarExists stays false.
    if (!bar) throw framework::NilObjectException("No menu bar was made.");
    bar->Constructor();
    instance = std::move(bar);
  }
  return *instance;
}

bool MainMenuBarExists() { return Instance() != nullptr; }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
class MainMenuBar& MainMenuBar() {
  return MainMenuBarBuiltBy([] { return std::make_unique<class MainMenuBar>(); });
}
#pragma GCC diagnostic pop

}  // namespace nolv
