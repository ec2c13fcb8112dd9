#pragma once
#include <string>

namespace nolv::platform {

struct DialogButton {
  std::string caption;
  bool visible = true;
};

// What a modal message dialog shows.
struct MessageDialogModel {
  int icon = 0;  // 0 note, 1 caution, 2 stop, 3 question
  std::string title;
  std::string message;
  std::string explanation;
  DialogButton action{"OK", true};
  DialogButton cancel{"Cancel", false};
  DialogButton alternate{"", false};
};

enum class DialogAnswer { Action, Cancel, Alternate };

// Modal dialogs. Both block until the user answers; events keep flowing in the meantime.
class DialogService {
 public:
  virtual ~DialogService() = default;
  // Shows the dialog with no parent window and answers the button pressed (Action if the dialog could
  // not be shown at all).
  virtual DialogAnswer ShowMessageDialog(const MessageDialogModel& model) = 0;
  // A message box with one text and an OK button.
  virtual void ShowMessageBox(const std::string& text) = 0;
};

}  // namespace nolv::platform
