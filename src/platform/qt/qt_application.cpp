/*
 * Implements the application service over Qt Widgets: it reads the executable path from /proc,
 * keeps one reusable non-modal About box and brings a window forward. Both window methods return
 * at once when no QCoreApplication exists.
 */
#include "platform/qt/qt_application.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <filesystem>
#include <system_error>

#include "platform/qt/qt_app_icon.h"

namespace nolv::qt {

QtApplication::~QtApplication() {
  // The box deletes itself on close (WA_DeleteOnClose) and the QPointer then turns null, so only a
  // box that is still open is deleted here.
  if (about_) delete about_.data();
}

std::string QtApplication::ExecutablePath() {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Any read error, for example where /proc is missing, answers "".
  return ec ? std::string() : path.string();
}

void QtApplication::ShowAboutPanel(const platform::AboutInfo& info) {
  if (QCoreApplication::instance() == nullptr) return;
  // A box closed earlier has already deleted itself and nulled the pointer, so a new one is built;
  // an open box is reused and only its content and icon are refreshed.
  if (!about_) {
    about_ = new QMessageBox();
    about_->setAttribute(Qt::WA_DeleteOnClose);
    about_->setModal(false);
    about_->setStandardButtons(QMessageBox::Ok);
  }
  // Name and version are escaped because the text is shown as rich text; the window title takes
  // the plain name because it is not rendered as rich text.
  const QString name = QString::fromStdString(info.name).toHtmlEscaped();
  const QString version = QString::fromStdString(info.version).toHtmlEscaped();
  const QIcon icon = AppIcon(QString::fromStdString(info.iconPath));
  about_->setWindowTitle(QObject::tr("About %1").arg(QString::fromStdString(info.name)));
  about_->setWindowIcon(icon);
  about_->setIconPixmap(icon.pixmap(64, 64));
  about_->setTextFormat(Qt::RichText);
  about_->setText(QStringLiteral("<h3>%1</h3><p>Version %2</p>").arg(name, version));
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void QtApplication::Activate() {
  if (QCoreApplication::instance() == nullptr) return;
  QWidget* target = QApplication::activeWindow();
  if (target == nullptr) {
    // Without an active window, the first visible top-level window in Qt's list order is raised.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && widget->isWindow()) {
        target = widget;
        break;
      }
    }
  }
  if (target == nullptr) return;
  target->raise();
  // Under an EWMH window manager this sends _NET_ACTIVE_WINDOW; without one it sets the input focus.
  target->activateWindow();
}

}  // namespace nolv::qt
