#pragma once
#include <functional>

#include "platform/services/menu_service.h"

namespace nolv::headless {

// The main menu in process: kept, not drawn. The test opens menus (runs the update handler) and
// chooses items through the Driver.
class HeadlessMenus : public platform::MenuService {
 public:
  void ShowMainMenu(cocoa::NSMenu* mainMenu) override {
    mainMenu_ = mainMenu;
    ++showCount_;
  }
  void SetMenuUpdateHandler(std::function<void()> update) override { update_ = std::move(update); }

  // Control interface.
  cocoa::NSMenu* MainMenu() const { return mainMenu_; }
  int ShowCount() const { return showCount_; }
  // Runs the update handler as the system does before a menu opens; false when none is set.
  bool Update();

 private:
  cocoa::NSMenu* mainMenu_ = nullptr;
  int showCount_ = 0;
  std::function<void()> update_;
};

}  // namespace nolv::headless
