#pragma once
// The framework's desktop application object. The program subclasses it once (nolv::App); the
// runtime registers that object and raises its events (Open) from inside the event loop.
//
// It keeps what the program hands it (version data, the menu bar, menu handlers by item name) and
// dispatches a chosen menu item to the handler bound to the item's name.
//
// The menu bar and the menu handlers belong to the main thread: their members raise
// ThreadAccessingUIException on any other thread (main_thread.h).

#include <functional>
#include <map>
#include <string>

#include "platform/framework/folderitem.h"

namespace nolv::framework {

class MenuBar;
class MenuItem;

struct VersionData {
  int MajorVersion = 0;
  int MinorVersion = 0;
  int BugVersion = 0;
  int NonReleaseVersion = 0;
  int StageCode = 0;
  std::string LongVersion;
  std::string ShortVersion;
  std::string PackageInfo;
};

class Application {
 public:
  // A menu handler: takes nothing, answers whether it handled the command.
  using MenuHandler = std::function<bool()>;

  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  // Start-up switches. High resolution and dark mode follow the desktop on our backends; the
  // calls are kept so that start-up runs the same steps everywhere.
  static void _SetSupportsHiDPI(bool on);
  static bool SupportsHiDPI();

  void _x_SetVersionData(int majorVersion, int minorVersion, int bugVersion, int nonReleaseVersion,
                         int stageCode, const std::string& longVersion,
                         const std::string& shortVersion, const std::string& packageInfo);
  const VersionData& Version() const { return mVersion; }

  // A check of the Windows display driver; nothing to check here.
  void _SanityCheckWDDM() {}

  // The application-wide menu bar; not owned (the program keeps its one instance). Setting it
  // mirrors the bar into the native main menu.
  framework::MenuBar* MenuBar() const;
  void MenuBar(framework::MenuBar* bar);

  // The running executable; its Name is the program's file name. Its path comes from the backend,
  // else from argv[0].
  framework::FolderItem ExecutableFile() const;

  // Binds a handler to the menu items of that name, replacing an earlier binding.
  void _AddMenuHandler(const std::string& itemName, MenuHandler handler);
  bool HasMenuHandler(const std::string& itemName) const;
  // Runs the handler bound to the item's name. Answers false when none is bound; what the handler
  // raises propagates.
  bool HandleMenuCommand(const std::string& itemName);

  // Application events. The default handlers do nothing.
  virtual void Event_Open() {}

  // Quits the event loop after the current event.
  void Quit();

 private:
  VersionData mVersion;
  framework::MenuBar* mMenuBar = nullptr;
  std::map<std::string, MenuHandler> mMenuHandlers;
};

}  // namespace nolv::framework
