#pragma once
#include <string>

namespace nolv::framework {

// One button of a MessageDialog.
class MessageDialogButton {
 public:
  MessageDialogButton(std::string caption, bool visible)
      : Caption(std::move(caption)), Visible(visible) {}

  std::string Caption;
  bool Visible;
};

}  // namespace nolv::framework
