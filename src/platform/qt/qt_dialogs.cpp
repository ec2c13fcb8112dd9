#include "platform/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "platform/qt/qt_signal_watch.h"

namespace nolv::qt {

namespace {
QMessageBox::Icon IconFor(int icon) {
  switch (icon) {
    case 0: return QMessageBox::Information;
    case 1: return QMessageBox::Warning;
    case 2: return QMessageBox::Critical;
    case 3: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

// Qt would append a display name to every window title; the dialogs name Nolv themselves.
const QString kAppTitle = QStringLiteral("Nolv");

QString TitleOr(const std::string& title) {
  return title.empty() ? kAppTitle : QString::fromStdString(title);
}

// A message box whose explanation shows each of its lines whole. QMessageBox lets the explanation
// wrap at the narrowest width it can, which breaks even short lines; a label at least as wide as its
// longest line makes the box, which sizes itself from its layout's minimum, as wide as that line.
class MessageBoxWithWholeLines : public QMessageBox {
 protected:
  void showEvent(QShowEvent* event) override {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (label != nullptr) label->setMinimumWidth(LongestLineWidth(*label));
    QMessageBox::showEvent(event);  // sizes the box within its screen and centres it
    if (label != nullptr) GiveUpWhatTheBoxLacks(*label);
  }

 private:
  static int LongestLineWidth(const QLabel& label) {
    const QFontMetricsF metrics(label.font());
    qreal longest = 0;
    for (const QString& line : label.text().split(QLatin1Char('\n'))) {
      longest = std::max(longest, metrics.horizontalAdvance(line));
    }
    const QMargins margins = label.contentsMargins();
    return static_cast<int>(std::ceil(longest)) + margins.left() + margins.right() + 2 * label.margin();
  }

  // A line longer than a message box may grow (a part of the screen's width) leaves the box at that
  // limit: the label then takes the width the box has, and wraps after all, instead of reaching
  // beyond the box's edge. The box lays itself out again when the label's minimum changes.
  void GiveUpWhatTheBoxLacks(QLabel& label) {
    QLayout* grid = layout();
    if (grid == nullptr) return;
    grid->activate();
    const int excess = grid->totalMinimumSize().width() - width();
    if (excess > 0) label.setMinimumWidth(std::max(0, label.minimumWidth() - excess));
  }
};

// Nolv usually has no window of its own when it asks something: the dialog must come up in front
// of whatever the user works in, and take the keyboard. A termination signal closes it (the signal's
// event quits every loop) and nobody has answered: the event that asked goes no further.
int ExecInFront(QMessageBox& box) {
  QtSignalWatch::InterruptIfArrived();
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.show();
  box.raise();
  box.activateWindow();
  const int result = box.exec();
  QtSignalWatch::InterruptIfArrived();
  return result;
}
}  // namespace

platform::DialogAnswer QtDialogs::ShowMessageDialog(const platform::MessageDialogModel& model) {
  if (QCoreApplication::instance() == nullptr) return platform::DialogAnswer::Action;
  MessageBoxWithWholeLines box;
  box.setIcon(IconFor(model.icon));
  box.setWindowTitle(TitleOr(model.title));
  box.setText(QString::fromStdString(model.message));
  box.setInformativeText(QString::fromStdString(model.explanation));
  QPushButton* action = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* alternate = nullptr;
  if (model.action.visible) {
    action = box.addButton(QString::fromStdString(model.action.caption), QMessageBox::AcceptRole);
  }
  if (model.cancel.visible) {
    cancel = box.addButton(QString::fromStdString(model.cancel.caption), QMessageBox::RejectRole);
  }
  if (model.alternate.visible) {
    alternate =
        box.addButton(QString::fromStdString(model.alternate.caption), QMessageBox::DestructiveRole);
  }
  if (action == nullptr && cancel == nullptr && alternate == nullptr) {
    // A dialog nobody can close would hang the program; it gets the action button after all.
    action = box.addButton(QString::fromStdString(model.action.caption.empty() ? "OK"
                                                                               : model.action.caption),
                           QMessageBox::AcceptRole);
  }
  if (action != nullptr) box.setDefaultButton(action);
  if (cancel != nullptr) {
    box.setEscapeButton(cancel);
  } else if (action != nullptr && alternate == nullptr) {
    box.setEscapeButton(action);
  }
  ExecInFront(box);
  QAbstractButton* clicked = box.clickedButton();
  if (clicked != nullptr && clicked == cancel) return platform::DialogAnswer::Cancel;
  if (clicked != nullptr && clicked == alternate) return platform::DialogAnswer::Alternate;
  if (clicked == nullptr && cancel != nullptr) return platform::DialogAnswer::Cancel;
  return platform::DialogAnswer::Action;
}

void QtDialogs::ShowMessageBox(const std::string& text) {
  if (QCoreApplication::instance() == nullptr) return;
  QMessageBox box;
  box.setWindowTitle(kAppTitle);
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  ExecInFront(box);
}

}  // namespace nolv::qt
