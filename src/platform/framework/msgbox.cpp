/*
 * Checks the calling thread, then hands the text to the current backend's message box.
 */
#include "platform/framework/msgbox.h"

#include "platform/backend.h"
#include "platform/framework/main_thread.h"

namespace nolv::framework {

void MsgBox(const std::string& text) {
  CheckMainThread("MsgBox");
  platform::CurrentBackend().Dialogs().ShowMessageBox(text);
}

}  // namespace nolv::framework
