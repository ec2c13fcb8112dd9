#pragma once
// Base of the controls a Window owns. A control holds its own state (platform::ControlModel) and hands
// every change to its window's peer once the window has one. Controls are made by
// Window::NewControl, which registers them under their name.

#include <string>

#include "platform/services/window_model.h"

namespace nolv::framework {

class Window;

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  const std::string& Name() const { return model_.name; }
  // The window that owns the control; nullptr for a control made outside a window.
  class Window* Window() const { return window_; }

  int Left() const { return model_.left; }
  void Left(int value) { Set(&platform::ControlModel::left, value); }
  int Top() const { return model_.top; }
  void Top(int value) { Set(&platform::ControlModel::top, value); }
  int Width() const { return model_.width; }
  void Width(int value) { Set(&platform::ControlModel::width, value); }
  int Height() const { return model_.height; }
  void Height(int value) { Set(&platform::ControlModel::height, value); }

  bool LockLeft() const { return model_.lockLeft; }
  void LockLeft(bool value) { Set(&platform::ControlModel::lockLeft, value); }
  bool LockTop() const { return model_.lockTop; }
  void LockTop(bool value) { Set(&platform::ControlModel::lockTop, value); }
  bool LockRight() const { return model_.lockRight; }
  void LockRight(bool value) { Set(&platform::ControlModel::lockRight, value); }
  bool LockBottom() const { return model_.lockBottom; }
  void LockBottom(bool value) { Set(&platform::ControlModel::lockBottom, value); }

  int TabIndex() const { return model_.tabIndex; }
  void TabIndex(int value) { Set(&platform::ControlModel::tabIndex, value); }
  bool TabStop() const { return model_.tabStop; }
  void TabStop(bool value) { Set(&platform::ControlModel::tabStop, value); }
  bool Enabled() const { return model_.enabled; }
  void Enabled(bool value) { Set(&platform::ControlModel::enabled, value); }
  bool Visible() const { return model_.visible; }
  void Visible(bool value) { Set(&platform::ControlModel::visible, value); }
  const std::string& Tooltip() const { return model_.tooltip; }
  void Tooltip(std::string value) { Set(&platform::ControlModel::tooltip, std::move(value)); }

  int Index() const { return model_.index; }
  void Index(int value) { Set(&platform::ControlModel::index, value); }
  int TabPanelIndex() const { return model_.tabPanelIndex; }
  void TabPanelIndex(int value) { Set(&platform::ControlModel::tabPanelIndex, value); }
  bool AllowAutoDeactivate() const { return model_.allowAutoDeactivate; }
  void AllowAutoDeactivate(bool value) { Set(&platform::ControlModel::allowAutoDeactivate, value); }
  bool Transparent() const { return model_.transparent; }
  void Transparent(bool value) { Set(&platform::ControlModel::transparent, value); }
  const std::string& InitialParent() const { return model_.initialParent; }
  void InitialParent(std::string value) { Set(&platform::ControlModel::initialParent, std::move(value)); }

  const std::string& FontName() const { return model_.fontName; }
  void FontName(std::string value) { Set(&platform::ControlModel::fontName, std::move(value)); }
  double FontSize() const { return model_.fontSize; }
  void FontSize(double value) { Set(&platform::ControlModel::fontSize, value); }
  int FontUnit() const { return model_.fontUnit; }
  void FontUnit(int value) { Set(&platform::ControlModel::fontUnit, value); }
  bool Bold() const { return model_.bold; }
  void Bold(bool value) { Set(&platform::ControlModel::bold, value); }
  bool Italic() const { return model_.italic; }
  void Italic(bool value) { Set(&platform::ControlModel::italic, value); }
  bool Underline() const { return model_.underline; }
  void Underline(bool value) { Set(&platform::ControlModel::underline, value); }

  // Everything the native control shows, as last set.
  const platform::ControlModel& State() const { return model_; }

 protected:
  explicit Control(platform::ControlKind kind);

  // Sets one value and hands the change to the peer when the value differs.
  template <class T, class V>
  void Set(T platform::ControlModel::*field, V&& value) {
    if (model_.*field == value) return;
    model_.*field = std::forward<V>(value);
    Changed();
  }
  platform::ControlModel& MutableState() { return model_; }
  // Hands the current state to the window's peer.
  void Changed();

 private:
  friend class Window;
  class Window* window_ = nullptr;
  platform::ControlModel model_;
};

}  // namespace nolv::framework
