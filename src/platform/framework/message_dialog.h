#pragma once
// The framework's modal message dialog: an icon, a message, an explanation and up to three buttons.
// ShowModal blocks until the user presses a button (events keep flowing meanwhile) and answers it.
// Like every window it belongs to the main thread: ShowModal raises ThreadAccessingUIException on any
// other thread.

#include <string>

#include "platform/framework/message_dialog_button.h"

namespace nolv::framework {

class MessageDialog {
 public:
  // Icon values.
  static constexpr int GraphicNote = 0;
  static constexpr int GraphicCaution = 1;
  static constexpr int GraphicStop = 2;
  static constexpr int GraphicQuestion = 3;

  int Icon = GraphicNote;
  std::string Title;
  std::string Message;
  std::string Explanation;
  MessageDialogButton ActionButton{"OK", true};
  MessageDialogButton CancelButton{"Cancel", false};
  MessageDialogButton AlternateActionButton{"", false};

  // The button pressed: one of the three members above. A dialog that could not be shown counts as
  // its action button.
  MessageDialogButton* ShowModal();
};

}  // namespace nolv::framework
