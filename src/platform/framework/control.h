#pragma once
// Base of the controls a Window owns. A control holds its own state (platform::ControlModel) and hands
// every change to its window's peer once the window has one. Controls are made by
// Window::NewControl, which registers them under their name.
//
// Controls belong to the main thread, as their window does: every member but the destructor raises
// ThreadAccessingUIException, naming itself ("PushButton.Caption"), on any other thread.

#include <string>
#include <string_view>
#include <utility>

#include "platform/framework/main_thread.h"
#include "platform/services/window_model.h"

namespace nolv::framework {

class Window;

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  const std::string& Name() const { return Get("Control.Name", &Model::name); }
  // The window that owns the control; nullptr for a control made outside a window.
  class Window* Window() const {
    CheckMainThread("Control.Window");
    return window_;
  }

  int Left() const { return Get("Control.Left", &Model::left); }
  void Left(int value) { Set("Control.Left", &Model::left, value); }
  int Top() const { return Get("Control.Top", &Model::top); }
  void Top(int value) { Set("Control.Top", &Model::top, value); }
  int Width() const { return Get("Control.Width", &Model::width); }
  void Width(int value) { Set("Control.Width", &Model::width, value); }
  int Height() const { return Get("Control.Height", &Model::height); }
  void Height(int value) { Set("Control.Height", &Model::height, value); }

  bool LockLeft() const { return Get("Control.LockLeft", &Model::lockLeft); }
  void LockLeft(bool value) { Set("Control.LockLeft", &Model::lockLeft, value); }
  bool LockTop() const { return Get("Control.LockTop", &Model::lockTop); }
  void LockTop(bool value) { Set("Control.LockTop", &Model::lockTop, value); }
  bool LockRight() const { return Get("Control.LockRight", &Model::lockRight); }
  void LockRight(bool value) { Set("Control.LockRight", &Model::lockRight, value); }
  bool LockBottom() const { return Get("Control.LockBottom", &Model::lockBottom); }
  void LockBottom(bool value) { Set("Control.LockBottom", &Model::lockBottom, value); }

  int TabIndex() const { return Get("Control.TabIndex", &Model::tabIndex); }
  void TabIndex(int value) { Set("Control.TabIndex", &Model::tabIndex, value); }
  bool TabStop() const { return Get("Control.TabStop", &Model::tabStop); }
  void TabStop(bool value) { Set("Control.TabStop", &Model::tabStop, value); }
  bool Enabled() const { return Get("Control.Enabled", &Model::enabled); }
  void Enabled(bool value) { Set("Control.Enabled", &Model::enabled, value); }
  bool Visible() const { return Get("Control.Visible", &Model::visible); }
  void Visible(bool value) { Set("Control.Visible", &Model::visible, value); }
  const std::string& Tooltip() const { return Get("Control.Tooltip", &Model::tooltip); }
  void Tooltip(std::string value) { Set("Control.Tooltip", &Model::tooltip, std::move(value)); }

  int Index() const { return Get("Control.Index", &Model::index); }
  void Index(int value) { Set("Control.Index", &Model::index, value); }
  int TabPanelIndex() const { return Get("Control.TabPanelIndex", &Model::tabPanelIndex); }
  void TabPanelIndex(int value) { Set("Control.TabPanelIndex", &Model::tabPanelIndex, value); }
  bool AllowAutoDeactivate() const {
    return Get("Control.AllowAutoDeactivate", &Model::allowAutoDeactivate);
  }
  void AllowAutoDeactivate(bool value) {
    Set("Control.AllowAutoDeactivate", &Model::allowAutoDeactivate, value);
  }
  bool Transparent() const { return Get("Control.Transparent", &Model::transparent); }
  void Transparent(bool value) { Set("Control.Transparent", &Model::transparent, value); }
  const std::string& InitialParent() const {
    return Get("Control.InitialParent", &Model::initialParent);
  }
  void InitialParent(std::string value) {
    Set("Control.InitialParent", &Model::initialParent, std::move(value));
  }

  const std::string& FontName() const { return Get("Control.FontName", &Model::fontName); }
  void FontName(std::string value) { Set("Control.FontName", &Model::fontName, std::move(value)); }
  double FontSize() const { return Get("Control.FontSize", &Model::fontSize); }
  void FontSize(double value) { Set("Control.FontSize", &Model::fontSize, value); }
  int FontUnit() const { return Get("Control.FontUnit", &Model::fontUnit); }
  void FontUnit(int value) { Set("Control.FontUnit", &Model::fontUnit, value); }
  bool Bold() const { return Get("Control.Bold", &Model::bold); }
  void Bold(bool value) { Set("Control.Bold", &Model::bold, value); }
  bool Italic() const { return Get("Control.Italic", &Model::italic); }
  void Italic(bool value) { Set("Control.Italic", &Model::italic, value); }
  bool Underline() const { return Get("Control.Underline", &Model::underline); }
  void Underline(bool value) { Set("Control.Underline", &Model::underline, value); }

  // Everything the native control shows, as last set.
  const platform::ControlModel& State() const {
    CheckMainThread("Control.State");
    return model_;
  }

 protected:
  using Model = platform::ControlModel;

  explicit Control(platform::ControlKind kind);

  // One value, read by the member named `operation`.
  template <class T>
  const T& Get(std::string_view operation, T Model::*field) const {
    CheckMainThread(operation);
    return model_.*field;
  }
  // Sets one value for the member named `operation` and hands the change to the peer when the value
  // differs.
  template <class T, class V>
  void Set(std::string_view operation, T Model::*field, V&& value) {
    CheckMainThread(operation);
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
