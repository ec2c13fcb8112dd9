#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/dialog_service.h"

namespace nolv::headless {

// One dialog or message box as it was shown, and what it was answered.
struct ShownDialog {
  bool isMessageBox = false;
  platform::MessageDialogModel model;  // for a message box: message = the text, action "OK"
  platform::DialogAnswer answer = platform::DialogAnswer::Action;
};

// Modal dialogs answered by the test. The answerer runs while the dialog is "open", so the test can
// look at the application's state at that moment; without one, every dialog gets its action button.
class HeadlessDialogs : public platform::DialogService {
 public:
  using Answerer = std::function<platform::DialogAnswer(const ShownDialog&)>;

  platform::DialogAnswer ShowMessageDialog(const platform::MessageDialogModel& model) override;
  void ShowMessageBox(const std::string& text) override;

  // Control interface.
  void SetAnswerer(Answerer answerer) { answerer_ = std::move(answerer); }
  const std::vector<ShownDialog>& Shown() const { return shown_; }
  // The texts of the message boxes shown, in order.
  std::vector<std::string> MessageBoxTexts() const;
  bool Open() const { return depth_ > 0; }

 private:
  platform::DialogAnswer Show(ShownDialog dialog);

  Answerer answerer_;
  std::vector<ShownDialog> shown_;
  int depth_ = 0;
};

}  // namespace nolv::headless
