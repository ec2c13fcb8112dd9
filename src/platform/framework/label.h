#pragma once
#include <string>

#include "platform/framework/control.h"
#include "platform/services/window_model.h"

namespace nolv::framework {

class Label : public Control {
 public:
  Label() : Control(platform::ControlKind::Label) {}

  const std::string& Text() const { return State().caption; }
  void Text(std::string value) { Set(&platform::ControlModel::caption, std::move(value)); }
  // Whether the text wraps onto several lines (and keeps its own line ends).
  bool Multiline() const { return State().multiline; }
  void Multiline(bool value) { Set(&platform::ControlModel::multiline, value); }
  // Whether the user can select and copy the text.
  bool Selectable() const { return State().selectable; }
  void Selectable(bool value) { Set(&platform::ControlModel::selectable, value); }
  int TextAlignment() const { return State().textAlignment; }
  void TextAlignment(int value) { Set(&platform::ControlModel::textAlignment, value); }
  platform::Rgb TextColor() const { return State().textColor; }
  void TextColor(platform::Rgb value) { Set(&platform::ControlModel::textColor, value); }
  const std::string& DataSource() const { return State().dataSource; }
  void DataSource(std::string value) { Set(&platform::ControlModel::dataSource, std::move(value)); }
  const std::string& DataField() const { return State().dataField; }
  void DataField(std::string value) { Set(&platform::ControlModel::dataField, std::move(value)); }
};

}  // namespace nolv::framework
