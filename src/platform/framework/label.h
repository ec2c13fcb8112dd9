/*
 * Label is a control that shows text. Each accessor reads or writes one field of the control model
 * through Get or Set, under its own "Label." operation name, so a call from the wrong thread names
 * the Label member. A write that changes a value reaches the window's peer through Changed.
 */
#pragma once
#include <string>

#include "platform/framework/control.h"
#include "platform/services/window_model.h"

namespace nolv::framework {

class Label : public Control {
 public:
  // Sets the model's kind to Label; the base constructor checks for the main thread first.
  Label() : Control(platform::ControlKind::Label) {}

  // The label's text is kept in the model's caption field.
  const std::string& Text() const { return Get("Label.Text", &Model::caption); }
  void Text(std::string value) { Set("Label.Text", &Model::caption, std::move(value)); }
  // Whether the text wraps onto several lines (and keeps its own line ends).
  bool Multiline() const { return Get("Label.Multiline", &Model::multiline); }
  void Multiline(bool value) { Set("Label.Multiline", &Model::multiline, value); }
  // Whether the user can select and copy the text.
  bool Selectable() const { return Get("Label.Selectable", &Model::selectable); }
  void Selectable(bool value) { Set("Label.Selectable", &Model::selectable, value); }
  // The alignment is a plain int, stored as given with no range check.
  int TextAlignment() const { return Get("Label.TextAlignment", &Model::textAlignment); }
  void TextAlignment(int value) { Set("Label.TextAlignment", &Model::textAlignment, value); }
  platform::Rgb TextColor() const { return Get("Label.TextColor", &Model::textColor); }
  void TextColor(platform::Rgb value) { Set("Label.TextColor", &Model::textColor, value); }
  const std::string& DataSource() const { return Get("Label.DataSource", &Model::dataSource); }
  void DataSource(std::string value) { Set("Label.DataSource", &Model::dataSource, std::move(value)); }
  const std::string& DataField() const { return Get("Label.DataField", &Model::dataField); }
  void DataField(std::string value) { Set("Label.DataField", &Model::dataField, std::move(value)); }
};

}  // namespace nolv::framework
