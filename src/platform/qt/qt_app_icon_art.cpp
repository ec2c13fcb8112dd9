#include "platform/qt/qt_app_icon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace nolv::qt {

QImage DrawAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Drawn on a 16 × 16 grid: a blue rounded tile with a white "N" and an acute accent above it
  // (a letter and the mark that composes with it).
  painter.scale(size / 16.0, size / 16.0);
  painter.setBrush(QColor(0x2b, 0x6c, 0xb0));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3.2, 3.2);
  painter.setBrush(Qt::white);
  const QPolygonF letter({{4.0, 13.5}, {4.0, 5.5}, {5.9, 5.5}, {10.1, 10.6}, {10.1, 5.5}, {12.0, 5.5},
                          {12.0, 13.5}, {10.1, 13.5}, {5.9, 8.4}, {5.9, 13.5}});
  painter.drawPolygon(letter);
  const QPolygonF accent({{8.4, 4.6}, {10.0, 2.2}, {11.6, 2.2}, {9.6, 4.6}});
  painter.drawPolygon(accent);
  painter.end();
  return image;
}

}  // namespace nolv::qt
