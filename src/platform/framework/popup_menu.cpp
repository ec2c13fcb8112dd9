#include "platform/framework/popup_menu.h"

#include "platform/framework/exceptions.h"
#include "platform/framework/text.h"

namespace nolv::framework {

std::string PopupMenu::InitialValue() const { return Join(State().rows, "\r"); }

void PopupMenu::InitialValue(std::string_view text) {
  std::vector<std::string> rows;
  std::string row;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      rows.push_back(std::move(row));
      row.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      row += c;
    }
  }
  if (!row.empty()) rows.push_back(std::move(row));
  platform::ControlModel& state = MutableState();
  state.rows = std::move(rows);
  state.listIndex = -1;
  Changed();
}

void PopupMenu::ListIndex(int row) {
  if (row < -1 || row >= ListCount()) row = -1;
  Set(&platform::ControlModel::listIndex, row);
}

std::string PopupMenu::List(int row) const {
  if (row < 0 || row >= ListCount()) {
    throw OutOfBoundsException("Row " + Str(row) + " of pop-up menu '" + Name() + "' does not exist.");
  }
  return State().rows[static_cast<std::size_t>(row)];
}

std::string PopupMenu::Text() const {
  const int row = ListIndex();
  return row < 0 ? std::string() : State().rows[static_cast<std::size_t>(row)];
}

void PopupMenu::AddRow(std::string text) {
  MutableState().rows.push_back(std::move(text));
  Changed();
}

void PopupMenu::DeleteAllRows() {
  platform::ControlModel& state = MutableState();
  state.rows.clear();
  state.listIndex = -1;
  Changed();
}

}  // namespace nolv::framework
