#pragma once
#include "platform/services/menu_service.h"

namespace nolv::qt {

class QtMenus : public platform::MenuService {
 public:
  void ShowMainMenu(cocoa::NSMenu* mainMenu) override { mainMenu_ = mainMenu; }
  void SetMenuUpdateHandler(std::function<void()> update) override { update_ = std::move(update); }

 private:
  cocoa::NSMenu* mainMenu_ = nullptr;
  std::function<void()> update_;
};

}  // namespace nolv::qt
