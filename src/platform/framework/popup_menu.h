#pragma once
#include <string>
#include <string_view>

#include "platform/framework/control.h"

namespace nolv::framework {

class PopupMenu : public Control {
 public:
  PopupMenu() : Control(platform::ControlKind::PopupMenu) {}

  // The rows as one text, one row per line. Setting it replaces every row and leaves no row selected;
  // lines may end with CR (as the framework writes them), LF or CR LF, and a line end after the last
  // row adds no empty row. The empty text gives no rows.
  std::string InitialValue() const;
  void InitialValue(std::string_view rows);

  // The selected row, 0-based; -1 when none is selected. Setting a number that is no row (below -1 or
  // past the last row, as a hand-edited "F20" asks for) selects no row: the pop-up then shows nothing
  // chosen, rather than a row the caller did not ask for, and reads back -1.
  int ListIndex() const { return Get("PopupMenu.ListIndex", &Model::listIndex); }
  void ListIndex(int row);
  int SelectedRowIndex() const { return Get("PopupMenu.SelectedRowIndex", &Model::listIndex); }
  void SelectedRowIndex(int row) {
    CheckMainThread("PopupMenu.SelectedRowIndex");
    ListIndex(row);
  }

  int ListCount() const { return static_cast<int>(Get("PopupMenu.ListCount", &Model::rows).size()); }
  // The text of a row; raises OutOfBoundsException for a number that is no row.
  std::string List(int row) const;
  // The text of the selected row; "" when none is selected.
  std::string Text() const;
  void AddRow(std::string text);
  // Removes every row; no row stays selected.
  void DeleteAllRows();

  const std::string& DataSource() const { return Get("PopupMenu.DataSource", &Model::dataSource); }
  void DataSource(std::string value) { Set("PopupMenu.DataSource", &Model::dataSource, std::move(value)); }
  const std::string& DataField() const { return Get("PopupMenu.DataField", &Model::dataField); }
  void DataField(std::string value) { Set("PopupMenu.DataField", &Model::dataField, std::move(value)); }
};

}  // namespace nolv::framework
