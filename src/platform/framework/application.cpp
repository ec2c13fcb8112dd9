/*
 * Implements the application object: a process-wide HiDPI switch, version data, the menu bar and
 * menu handlers keyed by item name. The menu bar and handler members first check that they run on
 * the main thread. Setting the bar also installs its native menu as the NSApplication main menu,
 * and HandleMenuCommand looks up a handler by name and runs a copy of it.
 */
#include "platform/framework/application.h"

#include "platform/backend.h"
#include "platform/cocoa/ns_application.h"
#include "platform/framework/folderitem.h"
#include "platform/framework/main_thread.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/runtime.h"

namespace nolv::framework {

namespace {
// A function-local static shared by every Application object, since the switch is static.
bool& HiDPI() {
  static bool on = false;
  return on;
}
}  // namespace

Application::Application() = default;

Application::~Application() = default;

void Application::_SetSupportsHiDPI(bool on) { HiDPI() = on; }

bool Application::SupportsHiDPI() { return HiDPI(); }

void Application::_x_SetVersionData(int majorVersion, int minorVersion, int bugVersion,
                                    int nonReleaseVersion, int stageCode,
                                    const std::string& longVersion, const std::string& shortVersion,
                                    const std::string& packageInfo) {
  mVersion = VersionData{majorVersion, minorVersion, bugVersion,   nonReleaseVersion,
                         stageCode,    longVersion,  shortVersion, packageInfo};
}

void Application::MenuBar(framework::MenuBar* bar) {
  CheckMainThread("Application.MenuBar");
  mMenuBar = bar;
  // Passing nullptr clears the native main menu as well.
  cocoa::NSApplication::Shared().SetMainMenu(bar != nullptr ? bar->NativeMenu() : nullptr);
}

FolderItem Application::ExecutableFile() const {
  std::string path;
  // The backend's path wins; argv[0] is used only when there is no backend or it answers an empty
  // path. With neither, the FolderItem gets an empty path.
  if (platform::HasBackend()) path = platform::CurrentBackend().Application().ExecutablePath();
  if (path.empty() && RuntimeArgc() > 0 && RuntimeArgv() != nullptr &&
      RuntimeArgv()[0] != nullptr) {
    path = RuntimeArgv()[0];
  }
  return FolderItem(path);
}

framework::MenuBar* Application::MenuBar() const {
  CheckMainThread("Application.MenuBar");
  return mMenuBar;
}

void Application::_AddMenuHandler(const std::string& itemName, MenuHandler handler) {
  CheckMainThread("Application._AddMenuHandler");
  mMenuHandlers[itemName] = std::move(handler);
}

bool Application::HasMenuHandler(const std::string& itemName) const {
  CheckMainThread("Application.HasMenuHandler");
  return mMenuHandlers.count(itemName) != 0;
}

bool Application::HandleMenuCommand(const std::string& itemName) {
  CheckMainThread("Application.HandleMenuCommand");
  auto it = mMenuHandlers.find(itemName);
  // An empty std::function bound through _AddMenuHandler counts as unbound and answers false.
  if (it == mMenuHandlers.end() || !it->second) return false;
  // A copy: the handler may rebind its own name while it runs.
  auto handler = it->second;
  return handler();
}

void Application::Quit() { platform::CurrentBackend().Loop().Quit(0); }

}  // namespace nolv::framework
