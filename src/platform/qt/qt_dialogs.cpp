#include "platform/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

// Nolv usually has no window of its own when it asks something: the dialog must come up in front
// of whatever the user works in, and take the keyboard.
int ExecInFront(QMessageBox& box) {
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.show();
  box.raise();
  box.activateWindow();
  return box.exec();
}
}  // namespace

platform::DialogAnswer QtDialogs::ShowMessageDialog(const platform::MessageDialogModel& model) {
  if (QCoreApplication::instance() == nullptr) return platform::DialogAnswer::Action;
  QMessageBox box;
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
