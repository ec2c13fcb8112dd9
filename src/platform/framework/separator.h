#pragma once
#include "platform/framework/control.h"

namespace nolv::framework {

// A horizontal rule (vertical when it is taller than wide).
class Separator : public Control {
 public:
  Separator() : Control(platform::ControlKind::Separator) {}
};

}  // namespace nolv::framework
