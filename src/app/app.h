#pragma once
// The application object: it holds the live settings for the whole run and handles the Open event
// (preferences, live settings, hotkey) and the About and Preferences menu commands.

#include <string>
#include <vector>

#include "platform/framework/application.h"

namespace nolv::framework {
class ApplicationMenuItem;
}

namespace nolv {

class App : public framework::Application {
 public:
  App();
  ~App() override;

  // Live settings: read at every hotkey registration and press, replaced by the settings window.
  bool IsWarning = false;
  std::string FKey;
  std::vector<std::string> Modifiers;

  void Event_Open() override;
  virtual bool _AppAbout_Action();
  virtual bool _FilePreferences_Action();

  // Whether the class handles the application event of that name ("Open" only).
  static bool IsEventImplemented(const std::string& eventName);

 private:
  void localizeAboutMenu();
};

// The registered application object. Raises framework::NilObjectException before one is registered.
// Named like the class on purpose (callers write `App().FKey`); hence the warning is off here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
class App& App();
#pragma GCC diagnostic pop

// The menu item named "AppAbout" of the application's menu bar, looked up anew at every call.
// Raises framework::NilObjectException when the bar or the item is missing.
framework::ApplicationMenuItem& AppAbout();

}  // namespace nolv
