/*
 * Starts the program: main initialises the runtime, runs _Main, then runs the finalisers and
 * returns the runtime's exit status. _Main sets the exception routine, runs the early start-up,
 * initialises the framework with _LateStartup as its hook and enters the event loop. Any exception
 * that escapes goes to the unhandled-exception routine.
 */
#include "app/startup.h"

#include <memory>

#include "app/app.h"
#include "menus/main_menu_bar.h"
#include "platform/framework/application.h"
#include "platform/framework/framework_startup.h"
#include "platform/framework/runtime.h"

namespace nolv {

int main(int argc, char** argv, char** envp) {
  framework::_RuntimeInit(argc, argv, envp);
  framework::RunInitializers();
  _Main();
  framework::RunFinalizers();
  return framework::_RuntimeExitStatus();
}

void _Main() {
  try {
    framework::_RuntimeSetExceptionHelper(&framework::_CallFunctionWithExceptionHandling);
    _EarlyStartup();
    framework::_RunFrameworkInitialization(&_LateStartup);
    framework::_RuntimeRun();
  } catch (...) {
    framework::_UnhandledException(std::current_exception());
  }
}

void _EarlyStartup() {
  framework::Application::_SetSupportsHiDPI(true);
  framework::DesktopApplication::_EnableDarkModeSupport();
  framework::_RuntimeInitExternalClasses();
  framework::_InitPluginEntrypoints();
  _InitFileTypes();
  // This must come before the menu handlers are added, since App() throws NilObjectException until
  // an application object is registered.
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
}

void _InitFileTypes() {}

void _NewAppInstance() {
  auto app = std::make_unique<class App>();
  app->_x_SetVersionData(4, 4, 0, 13, 0, "Nolv 4.4.0 - safe NFC for the clipboard", "4.4.0", "");
  app->_SanityCheckWDDM();
  // The menu bar is attached before registration, so AppAbout() can look up its item through
  // App().MenuBar() later.
  app->MenuBar(&MainMenuBar());
  framework::_RuntimeRegisterAppObject(std::move(app));
  framework::DesktopColorPicker::Close();
}

void _ApplicationAddMenuHandlers() {
  class App& app = App();
  app._AddMenuHandler("AppAbout", [&app] { return app._AppAbout_Action(); });
  app._AddMenuHandler("FilePreferences", [&app] { return app._FilePreferences_Action(); });
}

void _LateStartup() {}

}  // namespace nolv
