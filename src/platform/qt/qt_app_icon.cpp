#include "platform/qt/qt_app_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace nolv::qt {

namespace {
QPixmap Drawn(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x2b, 0x6c, 0xb0));
  const qreal margin = size / 16.0;
  painter.drawRoundedRect(QRectF(margin, margin, size - 2 * margin, size - 2 * margin), size / 5.0,
                          size / 5.0);
  QFont font;
  font.setBold(true);
  font.setPixelSize(size * 5 / 8);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("N"));
  return pixmap;
}
}  // namespace

QIcon AppIcon(const QString& path) {
  if (!path.isEmpty()) {
    QIcon fromFile(path);
    if (!fromFile.availableSizes().isEmpty() || !fromFile.pixmap(64).isNull()) return fromFile;
  }
  QIcon icon;
  for (int size : {16, 22, 32, 48, 64, 128}) icon.addPixmap(Drawn(size));
  return icon;
}

}  // namespace nolv::qt
