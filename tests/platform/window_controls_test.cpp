// Controls on their own: pop-up rows and selection, check box states, the integer Rect.

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "platform/framework/check_box.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/rect.h"

namespace nolv::testing {
namespace {

using framework::CheckBox;
using framework::PopupMenu;

// Rows may end in CR, LF or CRLF, and a CRLF counts as a single line end, since the mixed case
// gives three rows and not four. One trailing line end is dropped, so a lone CR gives one empty
// row and empty text gives none.
TEST(WindowControls, PopupRowsFromInitialValue) {
  struct Case {
    std::string text;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"", {}},
      {"F1", {"F1"}},
      {"F1\rF2\rF3", {"F1", "F2", "F3"}},
      {"F1\nF2\r\nF3", {"F1", "F2", "F3"}},
      {"F1\r", {"F1"}},                    // a line end after the last row adds no row
      {"F1\r\rF3", {"F1", "", "F3"}},      // an empty line in between is a row
      {"\r", {""}},
  };
  for (const Case& c : cases) {
    PopupMenu popup;
    popup.InitialValue(c.text);
    EXPECT_EQ(popup.State().rows, c.rows) << "text: " << c.text;
    EXPECT_EQ(popup.ListIndex(), -1) << "new rows leave no row selected";
  }
}

// Whatever line ends were given, the rows are read back joined by CR.
TEST(WindowControls, InitialValueReadsBackWithCarriageReturns) {
  PopupMenu popup;
  popup.InitialValue("F1\nF2");
  EXPECT_EQ(popup.InitialValue(), "F1\rF2");
}

// Setting a number that is no row selects none, whatever it is; only real rows are selected.
TEST(WindowControls, PopupListIndexOutsideTheRowsSelectsNothing) {
  struct Case {
    int asked;
    int selected;
  };
  const Case cases[] = {{0, 0}, {18, 18}, {-1, -1}, {19, -1}, {20, -1}, {-2, -1},
                        {1000000, -1}, {INT_MIN, -1}, {INT_MAX, -1}};
  for (const Case& c : cases) {
    PopupMenu popup;
    std::string rows;
    // Builds F1 to F19 with a CR before every row but the first, so row i holds F followed by i
    // plus 1, as the Text check expects.
    for (int i = 1; i <= 19; ++i) rows += (i > 1 ? "\r" : "") + ("F" + std::to_string(i));
    popup.InitialValue(rows);
    // Row 5 is selected first, so an invalid index must clear the selection and not just leave it
    // alone.
    popup.ListIndex(5);
    popup.ListIndex(c.asked);
    EXPECT_EQ(popup.ListIndex(), c.selected) << "asked: " << c.asked;
    EXPECT_EQ(popup.Text(), c.selected < 0 ? "" : "F" + std::to_string(c.selected + 1));
  }
}

// List throws OutOfBoundsException for any index outside 0 to ListCount minus 1, and a selection
// made with SelectedRowIndex does not survive DeleteAllRows.
TEST(WindowControls, PopupRowAccess) {
  PopupMenu popup;
  EXPECT_EQ(popup.ListCount(), 0);
  popup.ListIndex(0);
  EXPECT_EQ(popup.ListIndex(), -1) << "an empty pop-up has no row to select";
  popup.AddRow("a");
  popup.AddRow("b");
  EXPECT_EQ(popup.List(1), "b");
  EXPECT_THROW(popup.List(2), framework::OutOfBoundsException);
  EXPECT_THROW(popup.List(-1), framework::OutOfBoundsException);
  popup.SelectedRowIndex(1);
  popup.DeleteAllRows();
  EXPECT_EQ(popup.ListIndex(), -1);
  EXPECT_EQ(popup.Text(), "");
}

// Value true maps to Checked. Indeterminate reads as Value false, and a state outside the three
// named ones, such as 7, is stored as Unchecked.
TEST(WindowControls, CheckBoxValueAndVisualState) {
  CheckBox box;
  EXPECT_FALSE(box.Value());
  EXPECT_EQ(box.VisualState(), CheckBox::Unchecked);
  box.Value(true);
  EXPECT_EQ(box.VisualState(), CheckBox::Checked);
  box.VisualState(CheckBox::Indeterminate);
  EXPECT_FALSE(box.Value()) << "a mixed box is not ticked";
  box.VisualState(7);
  EXPECT_EQ(box.VisualState(), CheckBox::Unchecked);
}

TEST(WindowControls, IntegerRectConvertsToTheBoundsType) {
  framework::Rect rect;
  EXPECT_EQ(rect, framework::Rect(0, 0, 0, 0));
  rect.Left(-10);
  rect.Top(25);
  rect.Width(300);
  rect.Height(306);
  // Right is Left plus Width and Bottom is Top plus Height: -10 plus 300 gives 290 and 25 plus 306
  // gives 331. The conversion keeps the same four numbers as doubles.
  EXPECT_EQ(rect.Right(), 290);
  EXPECT_EQ(rect.Bottom(), 331);
  const framework::RealRect real = rect.Operator_Convert();
  EXPECT_EQ(real, framework::RealRect(-10, 25, 300, 306));
  EXPECT_DOUBLE_EQ(real.Right(), 290);
  EXPECT_DOUBLE_EQ(real.Bottom(), 331);
}

}  // namespace
}  // namespace nolv::testing
