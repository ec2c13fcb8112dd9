#pragma once
// Drives the program on the headless backend as a user would, single-threaded, for tests:
//
//   headless::Driver driver(&nolv::main);
//   int status = driver.Launch(headless::LaunchOptions().CommandKeyDown(),
//                              [](headless::Driver& d) { ... d.ChooseMenuItem("AppAbout"); ... });
//
// Launch runs the program's entry on the calling thread. The event loop raises Open, runs what is
// posted until idle, then calls the script from inside the running loop; when the script returns
// the loop finishes what is posted and ends, unless something quit it earlier. Launch answers the
// entry's exit status; the program's finalisers have run by then, so state is inspected inside
// the script. Pressing hotkeys and the pasteboard and gamma records: hotkey_driver.h.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cocoa/objc.h"
#include "platform/headless/headless_dialogs.h"

namespace nolv::cocoa {
class NSMenuItem;
}

namespace nolv::headless {

class HeadlessBackend;

struct LaunchOptions {
  // argv[0]'s file name; the executable's path is a folder that need not exist plus this name.
  std::string executableName = "Nolv";
  // Further arguments after argv[0].
  std::vector<std::string> arguments;
  // Whether the Command key is held down from the launch on (until the script releases it).
  bool commandKeyDown = false;
  // Environment variables set before the launch (they stay set afterwards).
  std::vector<std::pair<std::string, std::string>> environment;

  // Chainable: LaunchOptions().Named("Clip").CommandKeyDown().Env("LANGUAGE", "ja").
  LaunchOptions& Named(std::string name) {
    executableName = std::move(name);
    return *this;
  }
  LaunchOptions& Argument(std::string argument) {
    arguments.push_back(std::move(argument));
    return *this;
  }
  LaunchOptions& CommandKeyDown(bool down = true) {
    commandKeyDown = down;
    return *this;
  }
  LaunchOptions& Env(std::string name, std::string value) {
    environment.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

class Driver {
 public:
  using Entry = int (*)(int argc, char** argv, char** envp);
  using Script = std::function<void(Driver&)>;

  // Drives the installed headless backend (raises framework::RuntimeException when there is none);
  // `entry` is the program's main, needed only by Launch.
  explicit Driver(Entry entry = nullptr);

  int Launch(const LaunchOptions& options, Script script = {});

  HeadlessBackend& Backend() const { return backend_; }

  // Runs posted events until none is left (or the loop was told to quit); answers how many ran.
  int RunUntilIdle();

  // Opens the menus: the system's update before a menu shows or a shortcut is matched.
  void UpdateMenus();
  // Chooses the item of that Name in the application's menu bar the way a user does: the menus are
  // brought up to date, then the item's native item, if it is in the shown main menu, enabled and
  // visible, sends its action to its target through the shared application, as an event of the
  // loop. Answers whether the action was delivered (false: no such item, not shown, disabled, or
  // nobody received the action).
  bool ChooseMenuItem(const std::string& name);
  // The native item of the framework item of that Name in the application's menu bar; nullptr when
  // there is none.
  cocoa::NSMenuItem* NativeMenuItem(const std::string& name) const;

  // The Command key's state from now on.
  void SetCommandKeyDown(bool down);

  // Dialogs: the answerer sees each modal dialog or message box while it is open.
  void AnswerDialogs(HeadlessDialogs::Answerer answerer);
  const std::vector<ShownDialog>& Dialogs() const;
  std::vector<std::string> MessageBoxes() const;

  // The responder chain, first responder first (not owned; the objects must outlive their use).
  void SetResponderChain(std::vector<cocoa::id> chain);

 private:
  Entry entry_;
  HeadlessBackend& backend_;
};

}  // namespace nolv::headless
