#include "platform/qt/qt_screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace nolv::qt {

namespace {
platform::ScreenRect ToRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.width(), rect.height()};
}
}  // namespace

int QtScreens::IdOf(QScreen* screen) {
  if (screen == nullptr) return -1;
  auto [it, inserted] = ids_.try_emplace(screen, nextId_);
  if (inserted) {
    ++nextId_;
    // A QScreen that goes away may be reallocated at the same address for another monitor.
    QObject::connect(screen, &QObject::destroyed, &context_, [this, screen] { ids_.erase(screen); });
  }
  return it->second;
}

std::vector<platform::ScreenInfo> QtScreens::Screens() {
  std::vector<platform::ScreenInfo> screens;
  if (QCoreApplication::instance() == nullptr) return screens;
  QList<QScreen*> list = QGuiApplication::screens();
  // Qt lists the primary screen first on X11 already; make sure of it.
  if (QScreen* primary = QGuiApplication::primaryScreen(); primary != nullptr) {
    list.removeAll(primary);
    list.prepend(primary);
  }
  for (QScreen* screen : list) {
    screens.push_back({IdOf(screen), ToRect(screen->geometry()), ToRect(screen->availableGeometry())});
  }
  return screens;
}

}  // namespace nolv::qt
