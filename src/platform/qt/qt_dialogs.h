#pragma once
#include "platform/services/dialog_service.h"

namespace nolv::qt {

// Modal dialogs as QMessageBox, each running its own nested loop; hotkey presses, clipboard requests
// and signals keep being served while one is open. Once a termination signal has arrived, both raise
// framework::EventInterrupted instead of showing a dialog or answering one the signal closed.
class QtDialogs : public platform::DialogService {
 public:
  platform::DialogAnswer ShowMessageDialog(const platform::MessageDialogModel& model) override;
  void ShowMessageBox(const std::string& text) override;
};

}  // namespace nolv::qt
