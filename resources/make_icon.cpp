// Writes Nolv's application icon as PNG files at build time:
//   nolv_make_icon <file> <size> [<file> <size> ...]
// The picture is the one the program draws when no file is found (qt_app_icon_art.cpp).
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/qt_app_icon_art.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 != 1) {
    std::fprintf(stderr, "usage: %s <file> <size> [<file> <size> ...]\n", argv[0]);
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const int size = std::atoi(argv[i + 1]);
    if (size <= 0 || size > 1024) {
      std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[i + 1]);
      return 2;
    }
    if (!nolv::qt::DrawAppIcon(size).save(QString::fromLocal8Bit(argv[i]), "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[i]);
      return 1;
    }
  }
  return 0;
}
