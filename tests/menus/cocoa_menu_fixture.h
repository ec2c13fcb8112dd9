#pragma once
// An application object with the one menu bar as its main menu, and a scripted responder chain,
// without running start-up.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/app.h"
#include "menus/cocoa_menu_items.h"
#include "menus/main_menu_bar.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/framework/runtime.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_responders.h"
#include "platform/headless/scripted_responder.h"

namespace nolv::testing {

// Opens the class's lookups to the tests.
struct CocoaMenuProbe : CocoaMenu::CocoaMenuItem {
  using CocoaMenu::CocoaMenuItem::GetNSMenu;
  using CocoaMenu::CocoaMenuItem::GetNSMenuItem;
  using CocoaMenu::CocoaMenuItem::GetParentOf;
  using CocoaMenu::CocoaMenuItem::MainMenu;
};

class CocoaMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The framework's initialisation installs the menu update the system runs before menus open.
    framework::_RunFrameworkInitialization(nullptr);
    framework::_RuntimeRegisterAppObject(std::make_unique<class App>());
    App().MenuBar(&MainMenuBar());
  }

  void Chain(std::vector<cocoa::id> chain) { driver.SetResponderChain(std::move(chain)); }

  template <typename ItemClass = framework::MenuItem>
  static ItemClass& Item(const char* name) {
    auto* item = dynamic_cast<ItemClass*>(MainMenuBar()._Lookup(name));
    if (item == nullptr) throw std::logic_error(std::string("no item ") + name);
    return *item;
  }
  static CocoaMenu::CocoaMenuItem& Cocoa(const char* name) {
    return Item<CocoaMenu::CocoaMenuItem>(name);
  }
  static cocoa::NSMenuItem* Native(const char* name) { return Item(name).NativeItem(); }

  headless::Driver driver;
};

}  // namespace nolv::testing
