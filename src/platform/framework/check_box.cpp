#include "platform/framework/check_box.h"

namespace nolv::framework {

void CheckBox::VisualState(int value) {
  if (value != Checked && value != Indeterminate) value = Unchecked;
  Set(&platform::ControlModel::visualState, value);
}

}  // namespace nolv::framework
