#pragma once
#include <QObject>

#include <map>

#include "platform/services/screen_service.h"

class QScreen;

namespace nolv::qt {

class QtScreens : public platform::ScreenService {
 public:
  // QGuiApplication::screens() in Qt's order (the primary screen first), with their available
  // geometry. A screen keeps its id while it stays connected.
  std::vector<platform::ScreenInfo> Screens() override;
  // The id Screens() gives `screen`; -1 for nullptr.
  int IdOf(QScreen* screen);

 private:
  std::map<QScreen*, int> ids_;
  int nextId_ = 1;
  QObject context_;  // ends the connections to screens that outlive this service
};

}  // namespace nolv::qt
