#pragma once
#include <QIcon>
#include <QString>

namespace nolv::qt {

// Nolv's icon: the image at `path` when one is given and can be read, else the shipped nolv.png of
// the resource folders, else the same picture drawn here (the tray and the About panel need an
// icon in any case). NOLV_TRACE names the file used.
QIcon AppIcon(const QString& path = {});

}  // namespace nolv::qt
