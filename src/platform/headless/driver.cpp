/*
 * Drives the program under test through the headless backend. Launch sets the environment, the
 * executable path and the Command key, builds argv, and installs the optional script as the loop's
 * idle script before calling the program's entry. The other members act on the running program
 * through the backend's control interfaces, so they are used from inside that script.
 */
#include "platform/headless/driver.h"

#include <stdlib.h>
#include <unistd.h>

#include <memory>

#include "platform/cocoa/ns_application.h"
#include "platform/cocoa/ns_menu.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/framework/application.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/runtime.h"
#include "platform/headless/headless_application.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_event_loop.h"
#include "platform/headless/headless_keyboard.h"
#include "platform/headless/headless_menus.h"
#include "platform/headless/headless_responders.h"

namespace nolv::headless {

namespace {

// Whether the native item is reachable from the main menu, with every menu on the way visible.
bool ShownInMainMenu(const cocoa::NSMenuItem* item) {
  // Walks upward from the item: each step must be visible and sit in a menu, and reaching the main
  // menu succeeds. For an item in a File submenu, its menu is File, so it climbs to what
  // Supermenu() answers, whose menu is the main one: true. A null main menu or a broken chain
  // answers false.
  const cocoa::NSMenu* mainMenu = cocoa::NSApplication::Shared().MainMenu();
  if (mainMenu == nullptr) return false;
  while (item != nullptr) {
    if (item->IsHidden()) return false;
    const cocoa::NSMenu* menu = item->Menu();
    if (menu == nullptr) return false;
    if (menu == mainMenu) return true;
    item = menu->Supermenu();
  }
  return false;
}

}  // namespace

// Current() raises when the installed backend is not the headless one, so a Driver always holds a
// headless backend.
Driver::Driver(Entry entry) : entry_(entry), backend_(Current()) {}

int Driver::Launch(const LaunchOptions& options, Script script) {
  if (entry_ == nullptr)
    throw framework::RuntimeException("The driver was given no program entry.");
  // The overwrite flag 1 replaces values already set; passing environ to the entry hands it the
  // updated environment.
  for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);

  const std::string path = "/opt/nolv-test/bin/" + options.executableName;
  backend_.ApplicationControl().SetExecutablePath(path);
  backend_.KeyboardControl().SetCommandKeyDown(options.commandKeyDown);

  std::vector<std::string> args{path};
  args.insert(args.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  // argv points into the strings in args, which live until the entry returns; the list ends with a
  // null pointer, as C's argv does.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // An empty script clears any idle script left over from an earlier Launch.
  if (script) {
    backend_.LoopControl().SetIdleScript([this, script = std::move(script)] { script(*this); });
  } else {
    backend_.LoopControl().SetIdleScript(nullptr);
  }
  return entry_(static_cast<int>(args.size()), argv.data(), environ);
}

int Driver::RunUntilIdle() { return backend_.LoopControl().RunUntilIdle(); }

void Driver::UpdateMenus() { backend_.MenusControl().Update(); }

cocoa::NSMenuItem* Driver::NativeMenuItem(const std::string& name) const {
  framework::Application* app = framework::_GetAppObject();
  // Answers nullptr before the application object exists or while it has no menu bar.
  if (app == nullptr || app->MenuBar() == nullptr) return nullptr;
  framework::MenuItem* item = app->MenuBar()->_Lookup(name);
  return item != nullptr ? item->NativeItem() : nullptr;
}

bool Driver::ChooseMenuItem(const std::string& name) {
  UpdateMenus();
  cocoa::NSMenuItem* native = NativeMenuItem(name);
  if (native == nullptr || !ShownInMainMenu(native) || !native->IsEnabled()) return false;
  // A loop told to quit leaves the choice queued; it must not be delivered later, to an item that
  // may be gone, after this call has answered that it was not.
  auto delivered = std::make_shared<bool>(false);
  backend_.LoopControl().Post([native, answer = std::weak_ptr<bool>(delivered)] {
    const auto pending = answer.lock();
    if (!pending) return;
    *pending =
        cocoa::NSApplication::Shared().SendAction(native->Action(), native->Target(), native);
  });
  // Tasks already queued run first; if one of them quits the loop, the choice is never delivered
  // and the answer stays false.
  RunUntilIdle();
  return *delivered;
}

void Driver::SetCommandKeyDown(bool down) { backend_.KeyboardControl().SetCommandKeyDown(down); }

void Driver::AnswerDialogs(HeadlessDialogs::Answerer answerer) {
  backend_.DialogsControl().SetAnswerer(std::move(answerer));
}

const std::vector<ShownDialog>& Driver::Dialogs() const {
  return backend_.DialogsControl().Shown();
}

std::vector<std::string> Driver::MessageBoxes() const {
  return backend_.DialogsControl().MessageBoxTexts();
}

void Driver::SetResponderChain(std::vector<cocoa::id> chain) {
  backend_.RespondersControl().SetChain(std::move(chain));
}

}  // namespace nolv::headless
