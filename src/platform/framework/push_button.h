#pragma once
#include <functional>
#include <string>

#include "platform/framework/control.h"

namespace nolv::framework {

class PushButton : public Control {
 public:
  using ActionHandler = std::function<void(PushButton&)>;

  PushButton() : Control(platform::ControlKind::PushButton) {}

  const std::string& Caption() const { return Get("PushButton.Caption", &Model::caption); }
  void Caption(std::string value) { Set("PushButton.Caption", &Model::caption, std::move(value)); }
  // The default button answers Return, the cancel button Escape.
  bool Default() const { return Get("PushButton.Default", &Model::isDefault); }
  void Default(bool value) { Set("PushButton.Default", &Model::isDefault, value); }
  bool Cancel() const { return Get("PushButton.Cancel", &Model::isCancel); }
  void Cancel(bool value) { Set("PushButton.Cancel", &Model::isCancel, value); }
  int MacButtonStyle() const { return Get("PushButton.MacButtonStyle", &Model::macButtonStyle); }
  void MacButtonStyle(int value) { Set("PushButton.MacButtonStyle", &Model::macButtonStyle, value); }

  // Binds the Action event to a handler, replacing the one bound before (an empty one unbinds).
  void BindAction(ActionHandler handler) {
    CheckMainThread("PushButton.BindAction");
    action_ = std::move(handler);
  }
  // Presses the button: raises Action, which runs the bound handler with this button. A disabled or
  // invisible button, or one of a closed window, does nothing. What the handler raises propagates.
  void Push();

 protected:
  // The Action event; by default runs the bound handler.
  virtual void Event_Action();

 private:
  ActionHandler action_;
};

}  // namespace nolv::framework
