/*
 * Keeps a pop-up menu's rows and selected index in the control's model. Reads go through Get, and
 * row edits change the mutable state and then call Changed. Every edit that replaces or clears the
 * rows also resets the selection to -1.
 */
#include "platform/framework/popup_menu.h"

#include "platform/framework/exceptions.h"
#include "platform/framework/text.h"

namespace nolv::framework {

std::string PopupMenu::InitialValue() const {
  // Rows are joined with CR: {"A","B"} gives "A\rB".
  return Join(Get("PopupMenu.InitialValue", &Model::rows), "\r");
}

void PopupMenu::InitialValue(std::string_view text) {
  CheckMainThread("PopupMenu.InitialValue");
  std::vector<std::string> rows;
  std::string row;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      rows.push_back(std::move(row));
      row.clear();
      // CR LF counts as one line end, while CR CR does not: "A\r\rB" gives {"A","","B"}.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      row += c;
    }
  }
  // A last line without a line end is kept, and an empty tail adds no row, so "A\r" gives {"A"}.
  if (!row.empty()) rows.push_back(std::move(row));
  platform::ControlModel& state = MutableState();
  state.rows = std::move(rows);
  state.listIndex = -1;
  Changed();
}

void PopupMenu::ListIndex(int row) {
  CheckMainThread("PopupMenu.ListIndex");
  // With three rows, 3 or -2 both become -1.
  if (row < -1 || row >= ListCount()) row = -1;
  Set("PopupMenu.ListIndex", &Model::listIndex, row);
}

std::string PopupMenu::List(int row) const {
  CheckMainThread("PopupMenu.List");
  if (row < 0 || row >= ListCount()) {
    throw OutOfBoundsException("Row " + Str(row) + " of pop-up menu '" + Name() + "' does not exist.");
  }
  return State().rows[static_cast<std::size_t>(row)];
}

std::string PopupMenu::Text() const {
  CheckMainThread("PopupMenu.Text");
  const int row = ListIndex();
  return row < 0 ? std::string() : State().rows[static_cast<std::size_t>(row)];
}

void PopupMenu::AddRow(std::string text) {
  CheckMainThread("PopupMenu.AddRow");
  MutableState().rows.push_back(std::move(text));
  Changed();
}

void PopupMenu::DeleteAllRows() {
  CheckMainThread("PopupMenu.DeleteAllRows");
  platform::ControlModel& state = MutableState();
  state.rows.clear();
  state.listIndex = -1;
  Changed();
}

}  // namespace nolv::framework
