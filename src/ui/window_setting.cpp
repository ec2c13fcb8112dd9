/*
 * Builds the settings window and hands out the one that is current. Layout sets the window's own
 * properties. CreateControls adds ten named controls through _CreateControls0. The control
 * accessors find each control again by name and check its class at every call. The free accessor
 * WindowSetting() keeps one window in a function-local static, builds a new one when that slot is
 * empty or its window has closed, and parks the replaced window in a second static until the next
 * replacement. A finalizer, registered during static initialization, clears both slots.
 */
#include "ui/window_setting.h"

#include <memory>

#include "localization/localized.h"
#include "menus/main_menu_bar.h"
#include "platform/framework/check_box.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/label.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/push_button.h"
#include "platform/framework/runtime.h"
#include "platform/framework/separator.h"

namespace nolv {

namespace {

// Holds the window the accessor hands out. Being function-local, it is built on first use rather
// than at an unordered static-initialization time.
std::unique_ptr<class WindowSetting>& Instance() {
  static std::unique_ptr<class WindowSetting> instance;
  return instance;
}

// A closed window that a newer one replaced. It is released one build later, not at once, because
// the accessor may be reached from inside that window's own last event.
std::unique_ptr<class WindowSetting>& Retired() {
  // Only one retired window is kept: moving the next replaced window in here destroys the one held
  // before.
  static std::unique_ptr<class WindowSetting> retired;
  return retired;
}

// The comma operator lets the call to framework::AddFinalizer sit in a constant's initializer, so
// it runs once during static initialization. The finalizer then clears the live window before the
// retired one.
[[maybe_unused]] const bool kReset = (framework::AddFinalizer([] {
                                        Instance().reset();
                                        Retired().reset();
                                      }),
                                      true);

// The control registered under `name`, as class T.
template <class T>
T& Typed(const framework::Window& window, const char* name) {
  // A missing name raises NilObjectException and a control of another class raises
  // IllegalCastException, so a caller never receives a null or wrongly typed reference.
  framework::Control* control = window.ControlNamed(name);
  if (control == nullptr)
    throw framework::NilObjectException("The window has no control named '" + std::string(name) + "'.");
  T* typed = dynamic_cast<T*>(control);
  if (typed == nullptr) {
    throw framework::IllegalCastException("The control '" + std::string(name) + "' is of another class.");
  }
  return *typed;
}

// Values every control of the window sets.
void CommonValues(framework::Control& control, int left, int top, int width, int height, int tabIndex,
                  bool lockLeft, bool lockTop, bool lockRight, bool lockBottom) {
  control.Index(INT_MIN);
  control.Left(left);
  control.Top(top);
  control.Width(width);
  control.Height(height);
  control.LockLeft(lockLeft);
  control.LockTop(lockTop);
  control.LockRight(lockRight);
  control.LockBottom(lockBottom);
  // The callers hand out tab indexes 0 to 10, with 3 unused.
  control.TabIndex(tabIndex);
  control.TabPanelIndex(0);
  control.TabStop(true);
  control.AllowAutoDeactivate(true);
  control.Enabled(true);
  control.Visible(true);
  control.Transparent(false);
  control.Tooltip("");
  control.InitialParent("");
}

// The platform's standard control font.
void SystemFont(framework::Control& control) {
  control.FontName("System");
  control.FontSize(0);
  control.FontUnit(0);
  control.Bold(false);
  control.Italic(false);
  control.Underline(false);
}

void ModifierBox(framework::CheckBox& box, const char* caption, int left, int top, int width, int tabIndex) {
  // Every modifier box is 20 high, locked to the left and top, starts unchecked and has no data
  // binding.
  CommonValues(box, left, top, width, 20, tabIndex, true, true, false, false);
  box.Caption(caption);
  SystemFont(box);
  box.VisualState(framework::CheckBox::Unchecked);
  box.DataField("");
  box.DataSource("");
}

}  // namespace

WindowSetting::WindowSetting() = default;
WindowSetting::~WindowSetting() = default;

// Only these three names report true; any other event name, including an empty one, gives false.
bool WindowSetting::IsEventImplemented(const std::string& eventName) {
  return eventName == "Layout" || eventName == "CreateControls" || eventName == "Open";
}

void WindowSetting::Layout() {
  Title(Localized::kNolv_Preferences(""));
  // Each settings window uses the bar that MainMenuBar() returns, which is the bar the accessors
  // in window_setting_menus.cpp search.
  MenuBar(&nolv::MainMenuBar());
  Width(300);
  Height(306);
  MinimumWidth(64);
  MinimumHeight(64);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Type(0);
  HasCloseButton(false);
  HasMaximizeButton(false);
  HasMinimizeButton(false);
  HasFullScreenButton(false);
  // With Resizeable false, AdjustWindow skips its minimum-size step for this window and only moves
  // or clips it.
  Resizeable(false);
  Composite(false);
  MacProcID(0);
  FullScreen(false);
  DefaultLocation(2);
  Visible(true);
  HasBackgroundColor(false);
  BackgroundColor(0xFFFFFF);
  MenuBarVisible(true);
  LiveResize(true);
}

void WindowSetting::CreateControls() { _CreateControls0(); }

void WindowSetting::_CreateControls0() {
  {
    // PushButton1 is Save: it is the default button, bound to PushButton1_Action, and locked right
    // and bottom so it stays in the lower-right corner.
    auto& save = NewControl<framework::PushButton>("PushButton1");
    save.Caption(Localized::kSave(""));
    CommonValues(save, 200, 266, 80, 20, 0, false, false, true, true);
    SystemFont(save);
    save.Default(true);
    save.Cancel(false);
    save.MacButtonStyle(0);
    save.BindAction([this](framework::PushButton& button) { PushButton1_Action(button); });
  }
  {
    // PushButton2 is Cancel: it is the cancel button, placed left of Save at the same height, and
    // its action only closes the window.
    auto& cancel = NewControl<framework::PushButton>("PushButton2");
    cancel.Caption(Localized::kCancel(""));
    CommonValues(cancel, 98, 266, 90, 20, 1, false, false, true, true);
    SystemFont(cancel);
    cancel.Default(false);
    cancel.Cancel(true);
    cancel.MacButtonStyle(0);
    cancel.BindAction([this](framework::PushButton& button) { PushButton2_Action(button); });
  }
  {
    // The warning box spans the window's width, locked left, top and right; Event_Open sets it
    // from App.IsWarning.
    auto& warning = NewControl<framework::CheckBox>("CheckBox_Warning");
    warning.Caption(Localized::Warning_if_any_of_these_characters(""));
    CommonValues(warning, 20, 97, 260, 20, 2, true, true, true, false);
    SystemFont(warning);
    warning.VisualState(framework::CheckBox::Unchecked);
    warning.DataField("");
    warning.DataSource("");
  }
  // The modifier captions are the stored names themselves, never translated.
  ModifierBox(NewControl<framework::CheckBox>("CheckBox_command"), "command", 20, 20, 95, 4);
  // The four boxes form a 2 x 2 grid: command and control at x 20, option and shift at x 118, with
  // rows at y 20 and y 46.
  ModifierBox(NewControl<framework::CheckBox>("CheckBox_option"), "option", 118, 20, 75, 5);
  ModifierBox(NewControl<framework::CheckBox>("CheckBox_control"), "control", 20, 46, 95, 6);
  ModifierBox(NewControl<framework::CheckBox>("CheckBox_shift"), "shift", 118, 46, 75, 7);
  {
    auto& fkey = NewControl<framework::PopupMenu>("PopupMenuFkey");
    CommonValues(fkey, 200, 19, 80, 20, 8, true, true, false, false);
    SystemFont(fkey);
    // The rows F1 to F19 are joined with carriage returns, so row i shows F(i+1). For example, row
    // 0 is F1 and row 13 is F14, which matches Event_Open's number minus one.
    std::string rows;
    for (int key = 1; key <= 19; ++key) {
      if (key > 1) rows += '\r';
      rows += "F" + std::to_string(key);
    }
    fkey.InitialValue(rows);
    // Row 0 (F1) is only the starting choice; Event_Open then sets the row from App.FKey.
    fkey.SelectedRowIndex(0);
    fkey.DataSource("");
    fkey.DataField("");
  }
  {
    // A 4-high rule at y 78 separates the key grid from the warning box below it.
    auto& rule = NewControl<framework::Separator>("Separator1");
    CommonValues(rule, 20, 78, 260, 4, 9, true, true, true, false);
  }
  {
    // The label sits under the warning box, indented to x 42, 125 high and locked to the bottom;
    // Multiline lets its longer text wrap.
    auto& label = NewControl<framework::Label>("Label1");
    label.Text(Localized::Warning_characters(""));
    CommonValues(label, 42, 120, 238, 125, 10, true, true, false, true);
    SystemFont(label);
    label.Multiline(true);
    label.Selectable(false);
    label.TextAlignment(0);
    label.TextColor(0x000000);
    label.DataSource("");
    label.DataField("");
  }
}

// Each accessor looks its control up anew, so a control removed or replaced by one of another
// class raises at the next call.
framework::PushButton& WindowSetting::PushButton1() {
  return Typed<framework::PushButton>(*this, "PushButton1");
}
framework::PushButton& WindowSetting::PushButton2() {
  return Typed<framework::PushButton>(*this, "PushButton2");
}
framework::CheckBox& WindowSetting::CheckBox_Warning() {
  return Typed<framework::CheckBox>(*this, "CheckBox_Warning");
}
framework::CheckBox& WindowSetting::CheckBox_command() {
  return Typed<framework::CheckBox>(*this, "CheckBox_command");
}
framework::CheckBox& WindowSetting::CheckBox_option() {
  return Typed<framework::CheckBox>(*this, "CheckBox_option");
}
framework::CheckBox& WindowSetting::CheckBox_control() {
  return Typed<framework::CheckBox>(*this, "CheckBox_control");
}
framework::CheckBox& WindowSetting::CheckBox_shift() {
  return Typed<framework::CheckBox>(*this, "CheckBox_shift");
}
framework::PopupMenu& WindowSetting::PopupMenuFkey() {
  return Typed<framework::PopupMenu>(*this, "PopupMenuFkey");
}
framework::Separator& WindowSetting::Separator1() { return Typed<framework::Separator>(*this, "Separator1"); }
framework::Label& WindowSetting::Label1() { return Typed<framework::Label>(*this, "Label1"); }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
// A window that is still open is returned as is, so calling again while it shows neither rebuilds
// nor refills it. Otherwise the stored window, possibly null, moves into Retired, destroying the
// window retired before, and NewWindow builds a fresh one.
class WindowSetting& WindowSetting() {
  auto& instance = Instance();
  if (instance && !instance->IsClosed()) return *instance;
  Retired() = std::move(instance);
  instance = framework::NewWindow<class WindowSetting>();
  return *instance;
}
#pragma GCC diagnostic pop

}  // namespace nolv
