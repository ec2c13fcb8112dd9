/*
 * Creates controls on the main thread and passes each change of their model to the owning window.
 */
#include "platform/framework/control.h"

#include "platform/framework/window.h"

namespace nolv::framework {

Control::Control(platform::ControlKind kind) {
  CheckMainThread("Control.Constructor");
  model_.kind = kind;
}

Control::~Control() = default;

void Control::Changed() {
  // A control without a window keeps the change in its model only.
  if (window_ != nullptr) window_->_ControlChanged(*this);
}

}  // namespace nolv::framework
