#pragma once
#include <QIcon>
#include <QString>

namespace nolv::qt {

// Nolv's icon: the image at `path` when it can be read, else one drawn here (the program ships no
// image formats of its own, and the tray and the About panel need an icon in any case).
QIcon AppIcon(const QString& path = {});

}  // namespace nolv::qt
