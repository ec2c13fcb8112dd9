#include "platform/framework/push_button.h"

#include "platform/framework/window.h"

namespace nolv::framework {

void PushButton::Push() {
  CheckMainThread("PushButton.Push");
  if (!Enabled() || !Visible() || (Window() != nullptr && Window()->IsClosed())) return;
  Event_Action();
}

void PushButton::Event_Action() {
  // A copy, so that a handler that rebinds the event (or closes the window) cannot pull the running
  // handler from under itself.
  ActionHandler handler = action_;
  if (handler) handler(*this);
}

}  // namespace nolv::framework
