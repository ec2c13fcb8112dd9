#pragma once
// The settings window: the hotkey's modifier keys, its function key and whether clipboard warnings
// are shown. At most one exists at a time (the accessor WindowSetting()); Save makes the choices live,
// stores them and registers the hotkey anew, Cancel only closes.

#include <string>

#include "platform/framework/window.h"

namespace nolv::framework {
class ApplicationMenuItem;
class CheckBox;
class Label;
class MenuItem;
class PopupMenu;
class PushButton;
class QuitMenuItem;
class Separator;
}  // namespace nolv::framework

namespace nolv::CocoaMenu {
class CocoaMenuItemClose;
class CocoaMenuItemRedo;
class CocoaMenuItemSelectAll;
class CocoaMenuItemUndo;
class MenuItemBringAllToFront;
class MenuItemMinimize;
class MenuItemZoom;
}  // namespace nolv::CocoaMenu

namespace nolv {

class WindowSetting : public framework::Window {
 public:
  WindowSetting();
  ~WindowSetting() override;

  // Save: the ticked modifiers, the chosen function key and the warning flag go to App and to the
  // preferences store (modifiers, then function key, then warning flag), the file is written (its
  // result ignored), the hotkey is registered anew and the window closes. What a step raises ends the
  // handler there, the window staying open.
  virtual void PushButton1_Action(framework::PushButton& button);
  // Cancel: closes the window; nothing else changes.
  virtual void PushButton2_Action(framework::PushButton& button);

  // The items of the window's menu bar, looked up by name at every call. Raise NilObjectException
  // when the window has no menu bar or no item of that name, IllegalCastException when the item is of
  // another class.
  virtual framework::MenuItem& HelpMenu();
  virtual framework::MenuItem& WindowMenu();
  virtual CocoaMenu::MenuItemBringAllToFront& WindowBringAlltoFront();
  virtual framework::MenuItem& WindowSeparator1();
  virtual CocoaMenu::MenuItemZoom& WindowZoom();
  virtual CocoaMenu::MenuItemMinimize& WindowMinimize();
  virtual framework::MenuItem& EditMenu();
  virtual CocoaMenu::CocoaMenuItemSelectAll& EditSelectAll();
  virtual framework::MenuItem& EditClear();
  virtual framework::MenuItem& EditPaste();
  virtual framework::MenuItem& EditCopy();
  virtual framework::MenuItem& EditCut();
  virtual framework::MenuItem& EditSeparator1();
  virtual CocoaMenu::CocoaMenuItemRedo& EditRedo();
  virtual CocoaMenu::CocoaMenuItemUndo& EditUndo();
  virtual framework::MenuItem& FileMenu();
  virtual framework::QuitMenuItem& FileQuit();
  virtual framework::MenuItem& UntitledSeparator();
  virtual framework::ApplicationMenuItem& FilePreferences();
  virtual framework::ApplicationMenuItem& FileSeparator1();
  virtual framework::ApplicationMenuItem& AppAbout();
  virtual CocoaMenu::CocoaMenuItemClose& FileClose();

  // Whether the class handles the window event of that name: "Layout", "CreateControls", "Open".
  static bool IsEventImplemented(const std::string& eventName);

 protected:
  // Window properties: title, menu bar, a fixed 300 x 306 content area without title-bar buttons.
  void Layout() override;
  // The ten controls.
  void CreateControls() override;
  virtual void _CreateControls0();
  // Fills the controls from App, then keeps the window inside its screen.
  void Event_Open() override;

  // The controls, by their registered names. Raise NilObjectException when the window has no control
  // of that name, IllegalCastException when it is of another class.
  framework::PushButton& PushButton1();
  framework::PushButton& PushButton2();
  framework::CheckBox& CheckBox_Warning();
  framework::CheckBox& CheckBox_command();
  framework::CheckBox& CheckBox_option();
  framework::CheckBox& CheckBox_control();
  framework::CheckBox& CheckBox_shift();
  framework::PopupMenu& PopupMenuFkey();
  framework::Separator& Separator1();
  framework::Label& Label1();
};

// The settings window that is open now, or, when none is (never built, or closed), a newly built one,
// whose Open has filled its controls from App. The caller shows it.
// Named like the class it returns, which -Wshadow would report as hiding the class's constructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
class WindowSetting& WindowSetting();
#pragma GCC diagnostic pop

}  // namespace nolv
