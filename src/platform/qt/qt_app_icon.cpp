/*
 * Chooses the application icon in turn: the given file, then the shipped nolv.png, then the icon
 * drawn at seven sizes, tracing which one is used.
 */
#include "platform/qt/qt_app_icon.h"

#include <QPixmap>

#include "platform/framework/resource_folders.h"
#include "platform/qt/qt_app_icon_art.h"
#include "platform/qt/qt_trace.h"

namespace nolv::qt {

namespace {
QIcon FromFile(const QString& path) {
  if (path.isEmpty()) return {};
  QIcon icon(path);
  // An icon that reports no sizes and gives no 64-pixel pixmap counts as unreadable, and the null
  // result makes AppIcon try its next source.
  if (icon.availableSizes().isEmpty() && icon.pixmap(64).isNull()) return {};
  Trace("icon: " + path.toStdString());
  return icon;
}
}  // namespace

QIcon AppIcon(const QString& path) {
  if (QIcon icon = FromFile(path); !icon.isNull()) return icon;
  const std::filesystem::path shipped = framework::FindResource("nolv.png");
  if (QIcon icon = FromFile(QString::fromStdString(shipped.string())); !icon.isNull()) return icon;
  Trace("icon: none shipped, drawn");
  QIcon icon;
  // One pixmap per size lets Qt pick a sharp image for each place the icon appears.
  for (int size : {16, 22, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
  return icon;
}

}  // namespace nolv::qt
