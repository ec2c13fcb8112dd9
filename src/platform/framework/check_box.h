/*
 * Declares the check box control. Its caption, three-way visual state and data binding live in
 * fields of the control model, read and written through Control's Get and Set, with each call
 * carrying its property name.
 */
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

  const std::string& Caption() const { return Get("CheckBox.Caption", &Model::caption); }
  void Caption(std::string value) { Set("CheckBox.Caption", &Model::caption, std::move(value)); }
  // True when ticked; setting it ticks (Checked) or clears (Unchecked) the box.
  bool Value() const { return Get("CheckBox.Value", &Model::visualState) == Checked; }
  // Reading Value gives false for an Indeterminate box. Writing it goes through VisualState(int),
  // which leaves the box Checked or Unchecked.
  void Value(bool value) {
    CheckMainThread("CheckBox.Value");
    VisualState(value ? Checked : Unchecked);
  }
  // Unchecked, Checked or Indeterminate; any other number counts as Unchecked.
  int VisualState() const { return Get("CheckBox.VisualState", &Model::visualState); }
  // Out of line, where any value other than Checked or Indeterminate is replaced by Unchecked
  // before it is stored.
  void VisualState(int value);
  const std::string& DataSource() const { return Get("CheckBox.DataSource", &Model::dataSource); }
  void DataSource(std::string value) { Set("CheckBox.DataSource", &Model::dataSource, std::move(value)); }
  const std::string& DataField() const { return Get("CheckBox.DataField", &Model::dataField); }
  void DataField(std::string value) { Set("CheckBox.DataField", &Model::dataField, std::move(value)); }
};

}  // namespace nolv::framework
