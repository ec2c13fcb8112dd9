#pragma once
// Nolv's application icon, drawn from shapes alone (no font), so the image is the same on every
// machine: the build writes it out as the PNG files that are installed, and the program draws it
// itself when those files are missing.
#include <QImage>

namespace nolv::qt {

// The icon as a square image of size × size pixels, transparent outside the rounded tile.
QImage DrawAppIcon(int size);

}  // namespace nolv::qt
