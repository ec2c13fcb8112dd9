/*
 * Copies the dialog's fields into a backend model, shows it modally through the current backend,
 * and maps the answer back to one of the dialog's own three buttons.
 */
#include "platform/framework/message_dialog.h"

#include "platform/backend.h"
#include "platform/framework/main_thread.h"

namespace nolv::framework {

MessageDialogButton* MessageDialog::ShowModal() {
  CheckMainThread("MessageDialog.ShowModal");
  platform::MessageDialogModel model;
  model.icon = Icon;
  model.title = Title;
  model.message = Message;
  model.explanation = Explanation;
  model.action = {ActionButton.Caption, ActionButton.Visible};
  model.cancel = {CancelButton.Caption, CancelButton.Visible};
  model.alternate = {AlternateActionButton.Caption, AlternateActionButton.Visible};
  switch (platform::CurrentBackend().Dialogs().ShowMessageDialog(model)) {
    case platform::DialogAnswer::Cancel:
      return &CancelButton;
    case platform::DialogAnswer::Alternate:
      return &AlternateActionButton;
    case platform::DialogAnswer::Action:
      // Action, and any answer not listed above, ends at the action button.
      break;
  }
  return &ActionButton;
}

}  // namespace nolv::framework
