#include "platform/framework/msgbox.h"

#include "platform/backend.h"

namespace nolv::framework {

void MsgBox(const std::string& text) { platform::CurrentBackend().Dialogs().ShowMessageBox(text); }

}  // namespace nolv::framework
