// The settings window's three handlers: filling the controls when it opens, Save and Cancel.

#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "hotkey/hotkey.h"
#include "platform/framework/check_box.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/push_button.h"
#include "platform/framework/text.h"
#include "platform/framework/truncate.h"
#include "preferences/preferences.h"
#include "ui/window_ex.h"
#include "ui/window_setting.h"

namespace nolv {

namespace {

// The store, which exists from start-up on; raises NilObjectException before that.
Preferences::PrefsClass& Store() {
  if (!Preferences::Prefs) throw framework::NilObjectException("The preferences store does not exist.");
  return *Preferences::Prefs;
}

// Drops the fraction towards zero. A number beyond the int range (a hand-edited "F1e400") stops at
// its end, which no row has, so the pop-up then selects nothing; so does NaN.
int RowIndex(double value) { return std::isnan(value) ? -1 : framework::TruncateToInt(value); }

}  // namespace

void WindowSetting::Event_Open() {
  class App& app = nolv::App();
  // Each name ticks the box of the first word it equals; other names tick nothing.
  for (const std::string& name : app.Modifiers) {
    if (name == "command") {
      CheckBox_command().Value(true);
    } else if (name == "shift") {
      CheckBox_shift().Value(true);
    } else if (name == "option") {
      CheckBox_option().Value(true);
    } else if (name == "control") {
      CheckBox_control().Value(true);
    }
  }

  // "F14" is row 13: the first "F" goes, the rest is read as a number. Text that names no row (a
  // hand-edited "F20", "FF3", "G5") selects none.
  const double number = framework::Val(framework::Replace(app.FKey, "F", ""));
  PopupMenuFkey().ListIndex(RowIndex(number - 1.0));

  CheckBox_Warning().Value(app.IsWarning);

  WindowEx::AdjustWindow(this);
}

void WindowSetting::PushButton1_Action(framework::PushButton&) {
  class App& app = nolv::App();

  std::vector<std::string> modifiers;
  if (CheckBox_command().Value()) modifiers.push_back("command");
  if (CheckBox_shift().Value()) modifiers.push_back("shift");
  if (CheckBox_option().Value()) modifiers.push_back("option");
  if (CheckBox_control().Value()) modifiers.push_back("control");
  app.Modifiers = modifiers;
  Store().Set("Modifiers", framework::Variant(framework::Join(modifiers, ",")));

  // No row is chosen when the window opened on a name that none of them shows (a hand-edited
  // "F20"): the user's key stays as it is.
  const int row = PopupMenuFkey().ListIndex();
  const std::string fkey =
      row < 0 ? app.FKey : "F" + framework::Str(static_cast<std::int64_t>(row) + 1);
  app.FKey = fkey;
  Store().Set("FKey", framework::Variant(fkey));

  app.IsWarning = CheckBox_Warning().Value();
  Store().Set("IsWarning", framework::Variant(CheckBox_Warning().Value()));

  // A file that cannot be written keeps its old content; the new settings are live regardless.
  Store().Save();

  Hotkey::deactivate();
  Hotkey::activate();

  Close();
}

void WindowSetting::PushButton2_Action(framework::PushButton&) { Close(); }

}  // namespace nolv
