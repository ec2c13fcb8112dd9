#pragma once
#include <string>

#include "platform/framework/control.h"

namespace nolv::framework {

class CheckBox : public Control {
 public:
  static constexpr int Unchecked = platform::kUnchecked;
  static constexpr int Checked = platform::kChecked;
  static constexpr int Indeterminate = platform::kIndeterminate;

  CheckBox() : Control(platform::ControlKind::CheckBox) {}

  const std::string& Caption() const { return State().caption; }
  void Caption(std::string value) { Set(&platform::ControlModel::caption, std::move(value)); }
  // True when ticked; setting it ticks (Checked) or clears (Unchecked) the box.
  bool Value() const { return State().visualState == Checked; }
  void Value(bool value) { VisualState(value ? Checked : Unchecked); }
  // Unchecked, Checked or Indeterminate; any other number counts as Unchecked.
  int VisualState() const { return State().visualState; }
  void VisualState(int value);
  const std::string& DataSource() const { return State().dataSource; }
  void DataSource(std::string value) { Set(&platform::ControlModel::dataSource, std::move(value)); }
  const std::string& DataField() const { return State().dataField; }
  void DataField(std::string value) { Set(&platform::ControlModel::dataField, std::move(value)); }
};

}  // namespace nolv::framework
