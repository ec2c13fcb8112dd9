/*
 * Setting VisualState folds any unknown number into Unchecked, so 5 or -1 is stored as Unchecked.
 */
#include "platform/framework/check_box.h"

namespace nolv::framework {

void CheckBox::VisualState(int value) {
  CheckMainThread("CheckBox.VisualState");
  if (value != Checked && value != Indeterminate) value = Unchecked;
  Set("CheckBox.VisualState", &Model::visualState, value);
}

}  // namespace nolv::framework
