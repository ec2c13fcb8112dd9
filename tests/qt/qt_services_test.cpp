/*
 * Checks the backend's dialogs, keyboard, application, about panel and screen services against
 * what Qt actually shows. ShowMessageDialog blocks in a modal loop, so each dialog test arms a
 * timer before the call. That timer fires inside the dialog's loop, copies what the QMessageBox
 * shows into a plain struct, and answers the box. The helpers re-arm themselves every 50 ms until
 * a modal box (and, for measuring, a laid-out label) is found. The test then compares the recorded
 * struct with the model it passed in.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "qt_test_support.h"

namespace nolv::qt {
namespace {

using namespace std::chrono_literals;
using platform::DialogAnswer;
using platform::MessageDialogModel;

// Filled from the box by the timer before any button is pressed. The icon starts as NoIcon, so an
// unanswered dialog is easy to tell apart.
struct SeenDialog {
  QString title, text, informative;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool staysOnTop = false;
};

// Looks at the modal message box once it is up, then presses the button captioned `press` (or the
// Escape key when `press` is empty).
void AnswerNextDialog(SeenDialog& seen, const QString& press) {
  // `seen` is captured by reference; this is sound because the caller is blocked in
  // ShowMessageDialog until this callback answers the box.
  QTimer::singleShot(50, [&seen, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      AnswerNextDialog(seen, press);
      return;
    }
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.informative = box->informativeText();
    seen.icon = box->icon();
    seen.staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // All button captions are collected first, so `buttons` lists every visible button and not
    // just the one pressed.
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    for (QAbstractButton* button : box->buttons()) {
      if (!press.isEmpty() && button->text() == press) {
        button->click();
        return;
      }
    }
    // Escape; also when the button asked for is not there, so that a failing test cannot hang.
    box->reject();
  });
}

class QtServicesTest : public testing::QtBackendTest {};

TEST_F(QtServicesTest, AlertShowsItsTextsIconAndOnlyTheVisibleButtons) {
  MessageDialogModel model;
  // Icon numbers map as this file's cases show: 0 Information, 1 Warning, 2 Critical, 3 Question,
  // and an unmapped 9 gives NoIcon.
  model.icon = 1;
  model.message = "Warning from Nolv";
  model.explanation = "\xe2\x80\xa2 Combining Character detected.\n\xe2\x80\xa2 Emoji Modifier detected.";
  // Each button is {caption, visible}; with only the action visible, the box is expected to show
  // the single button "OK".
  model.action = {"OK", true};
  model.cancel = {"Cancel", false};
  model.alternate = {"Other", false};
  SeenDialog seen;
  AnswerNextDialog(seen, "OK");
  EXPECT_EQ(backend().Dialogs().ShowMessageDialog(model), DialogAnswer::Action);
  EXPECT_EQ(seen.text, "Warning from Nolv");
  EXPECT_EQ(seen.informative.toStdString(), model.explanation);
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, QStringList{"OK"});
  EXPECT_TRUE(seen.staysOnTop);
  EXPECT_FALSE(seen.title.isEmpty());
}

// How the explanation of the alert came out on the screen.
struct SeenExplanation {
  bool found = false;
  int width = 0;                  // the width the label lays its text out in
  std::vector<int> lineWidths;    // each line's width in the label's font, rounded up
  bool wraps = false;             // a line broke in two
  bool clipped = false;           // the label reaches beyond the alert
  QRect box, area;                // the alert and its screen's available area
};

// Measures the explanation's label once the alert is up and has had the time to lay itself out
// (`seenUp`: it was up at the previous look), then presses its button.
void MeasureNextAlert(SeenExplanation& seen, const QString& explanation, bool seenUp = false) {
  QTimer::singleShot(50, [&seen, explanation, seenUp] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QLabel* label = nullptr;
    // The label is found by its text matching the explanation exactly, so it must be shown
    // unchanged as plain text.
    if (box != nullptr && box->isVisible()) {
      for (QLabel* candidate : box->findChildren<QLabel*>()) {
        if (candidate->text() == explanation && candidate->isVisible()) label = candidate;
      }
    }
    // Two consecutive looks that find the label are needed. The first only sets seenUp, and the
    // second measures, at least 50 ms later, giving layout time to settle. If the label is missing
    // at any look, seenUp resets to false.
    if (label == nullptr || !seenUp) {
      MeasureNextAlert(seen, explanation, label != nullptr);
      return;
    }
    seen.found = true;
    // The contents width minus the margin on both sides is the room the text is actually laid out
    // in.
    seen.width = label->contentsRect().width() - 2 * label->margin();
    const QFontMetricsF metrics(label->font());
    for (const QString& line : explanation.split('\n')) {
      // Rounding up makes a fractional advance that only just overflows count against the integer
      // width.
      seen.lineWidths.push_back(static_cast<int>(std::ceil(metrics.horizontalAdvance(line))));
    }
    // No line fills 100000 px, so that height is the one-line-per-paragraph height. A larger
    // height at the real width means some line wrapped.
    seen.wraps = label->heightForWidth(label->width()) > label->heightForWidth(100000);
    // The label's rectangle is mapped into the box's coordinates; any part outside the box counts
    // as clipped.
    seen.clipped = !box->rect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size()));
    seen.box = box->frameGeometry();
    seen.area = box->screen()->availableGeometry();
    // Every case shows only OK, so the first button is the one to press.
    box->buttons().at(0)->click();
  });
}

// The explanation is a list of short lines: each shows whole, on one line of its own. A line too long
// for the alert wraps rather than leave the screen or the alert's edge.
TEST_F(QtServicesTest, AlertShowsEachLineOfItsExplanationWhole) {
  const std::string bullet = "\xe2\x80\xa2 ";
  std::string sevenLines;
  for (const char* kind : {"Combining Character", "Emoji Modifier", "Regional Indicator Symbol",
                           "Private Use Area (PUA)", "CJK Radical/Kangxi Radical",
                           "CJK Compatible Ideograph", "Vertical Text Punctuation"}) {
    // A newline goes between entries, never before the first or after the last.
    sevenLines += (sevenLines.empty() ? "" : "\n") + bullet + kind + " detected.";
  }
  std::string tooWide = bullet;
  // 80 copies of the 26-character phrase give about 2080 characters on one line, wider than any
  // screen.
  for (int i = 0; i < 80; ++i) tooWide += "Regional Indicator Symbol ";
  const struct {
    const char* name;
    std::string explanation;
    bool fitsTheScreen;
  } cases[] = {
      {"one line", bullet + "Combining Character detected.", true},
      {"seven lines", sevenLines, true},
      {"a line wider than the screen", tooWide, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageDialogModel model;
    model.icon = 1;
    model.message = "Warning from Nolv";
    model.explanation = c.explanation;
    model.action = {"OK", true};
    model.cancel.visible = false;
    model.alternate.visible = false;
    SeenExplanation seen;
    MeasureNextAlert(seen, QString::fromStdString(c.explanation));
    backend().Dialogs().ShowMessageDialog(model);
    ASSERT_TRUE(seen.found);
    // The too-wide case is exempt from the fit and no-wrap checks: it may wrap, but must stay
    // inside the alert and the screen.
    if (c.fitsTheScreen) {
      for (int lineWidth : seen.lineWidths) EXPECT_LE(lineWidth, seen.width);
      EXPECT_FALSE(seen.wraps);
    }
    EXPECT_FALSE(seen.clipped);
    EXPECT_TRUE(seen.area.contains(seen.box)) << "alert at " << seen.box.x() << "," << seen.box.y()
                                              << " " << seen.box.width() << "x" << seen.box.height();
  }
}

TEST_F(QtServicesTest, DialogAnswersTheButtonPressed) {
  const struct {
    int icon;
    QMessageBox::Icon shown;
    QString press;
    DialogAnswer answer;
  } cases[] = {
      {0, QMessageBox::Information, "Go", DialogAnswer::Action},
      {2, QMessageBox::Critical, "Stop", DialogAnswer::Cancel},
      {3, QMessageBox::Question, "Other", DialogAnswer::Alternate},
      {9, QMessageBox::NoIcon, "", DialogAnswer::Cancel},  // Escape answers Cancel
  };
  for (const auto& c : cases) {
    MessageDialogModel model;
    model.icon = c.icon;
    model.title = "Question";
    model.action = {"Go", true};
    model.cancel = {"Stop", true};
    model.alternate = {"Other", true};
    SeenDialog seen;
    AnswerNextDialog(seen, c.press);
    EXPECT_EQ(backend().Dialogs().ShowMessageDialog(model), c.answer) << c.press.toStdString();
    EXPECT_EQ(seen.icon, c.shown);
    EXPECT_EQ(seen.title, "Question");
    // All three buttons are marked visible, so all three must be shown.
    EXPECT_EQ(seen.buttons.size(), 3);
  }
}

TEST_F(QtServicesTest, DialogWithEveryButtonHiddenCanStillBeClosed) {
  MessageDialogModel model;
  // With the action hidden and the others left at their defaults, one OK still appears. Escape
  // then answers Action, unlike the Cancel in the case above.
  model.action.visible = false;
  SeenDialog seen;
  AnswerNextDialog(seen, "");
  EXPECT_EQ(backend().Dialogs().ShowMessageDialog(model), DialogAnswer::Action);
  EXPECT_EQ(seen.buttons, QStringList{"OK"});
}

TEST_F(QtServicesTest, MessageBoxShowsItsTextWithOneButton) {
  SeenDialog seen;
  AnswerNextDialog(seen, "");
  backend().Dialogs().ShowMessageBox("RegEx Error: \nmissing )");
  EXPECT_EQ(seen.text, "RegEx Error: \nmissing )");
  ASSERT_EQ(seen.buttons.size(), 1);
  // The ampersand is stripped because the button caption may carry a mnemonic marker.
  EXPECT_EQ(seen.buttons[0].remove('&'), "OK");
}

TEST_F(QtServicesTest, SuperKeyStateComesFromTheServer) {
  auto& keyboard = backend().Keyboard();
  // This assumes no Super key is held when the test starts.
  EXPECT_FALSE(keyboard.CommandKeyDown());
  for (const char* key : {"Super_L", "Super_R"}) {
    ASSERT_TRUE(testing::Xdotool({"keydown", key}));
    EXPECT_TRUE(keyboard.CommandKeyDown()) << key;
    ASSERT_TRUE(testing::Xdotool({"keyup", key}));
    EXPECT_FALSE(keyboard.CommandKeyDown()) << key;
  }
  // Other modifiers are not Command.
  ASSERT_TRUE(testing::Xdotool({"keydown", "Control_L", "keydown", "Alt_L"}));
  EXPECT_FALSE(keyboard.CommandKeyDown());
  ASSERT_TRUE(testing::Xdotool({"keyup", "Alt_L", "keyup", "Control_L"}));
}

TEST_F(QtServicesTest, ExecutablePathIsThisProgram) {
  const std::filesystem::path path = backend().Application().ExecutablePath();
  EXPECT_TRUE(path.is_absolute());
  EXPECT_EQ(path.filename(), "test_qt");
}

TEST_F(QtServicesTest, AboutPanelShowsNameVersionAndIconOnce) {
  // Shown twice, the second time with a missing icon file; the test expects a single visible panel
  // that still has an icon.
  backend().Application().ShowAboutPanel({"nolv", "4.4.0", ""});
  backend().Application().ShowAboutPanel({"nolv", "4.4.0", "/no/such/icon.png"});
  testing::Pump(50ms);
  QList<QMessageBox*> panels;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) panels << box;
  }
  ASSERT_EQ(panels.size(), 1);
  // The panel is not modal, so the call returns at once; the 50 ms pump above lets it appear.
  EXPECT_FALSE(panels[0]->isModal());
  EXPECT_TRUE(panels[0]->text().contains("nolv"));
  EXPECT_TRUE(panels[0]->text().contains("4.4.0"));
  EXPECT_FALSE(panels[0]->iconPixmap().isNull());
  panels[0]->close();
}

TEST_F(QtServicesTest, ScreensFollowQtWithStableIds) {
  const auto screens = backend().Screens().Screens();
  ASSERT_EQ(screens.size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(screens[0].frame.left, primary.left());
  EXPECT_EQ(screens[0].frame.width, primary.width());
  EXPECT_EQ(screens[0].frame.height, primary.height());
  EXPECT_LE(screens[0].available.width, screens[0].frame.width);
  EXPECT_NE(screens[0].id, -1);
  // A second query must return the same id for the same screen.
  EXPECT_EQ(backend().Screens().Screens()[0].id, screens[0].id);
}

}  // namespace
}  // namespace nolv::qt
