/*
 * Records each message dialog and message box in the order shown, and answers it through the
 * test's answerer, or with the action button when none is set.
 */
#include "platform/headless/headless_dialogs.h"

namespace nolv::headless {

platform::DialogAnswer HeadlessDialogs::ShowMessageDialog(
    const platform::MessageDialogModel& model) {
  ShownDialog dialog;
  dialog.model = model;
  return Show(std::move(dialog));
}

void HeadlessDialogs::ShowMessageBox(const std::string& text) {
  ShownDialog dialog;
  dialog.isMessageBox = true;
  dialog.model.message = text;
  Show(std::move(dialog));
}

std::vector<std::string> HeadlessDialogs::MessageBoxTexts() const {
  std::vector<std::string> texts;
  for (const auto& dialog : shown_) {
    if (dialog.isMessageBox) texts.push_back(dialog.model.message);
  }
  return texts;
}

platform::DialogAnswer HeadlessDialogs::Show(ShownDialog dialog) {
  ++depth_;
  // The guard lowers depth_ again even when the answerer throws, and depth_ stays raised while the
  // answerer runs, so Open() is true at that moment.
  struct Close {
    int& depth;
    ~Close() { --depth; }
  } close{depth_};
  // Recorded before the answer, so that a dialog whose answerer fails the test is still listed.
  shown_.push_back(dialog);
  // An index is kept instead of a reference because an answerer that opens another dialog can grow
  // shown_ and move its elements.
  const std::size_t index = shown_.size() - 1;
  auto answer = answerer_ ? answerer_(dialog) : platform::DialogAnswer::Action;
  shown_[index].answer = answer;
  return answer;
}

}  // namespace nolv::headless
