#include "app/app.h"

#include "platform/framework/exceptions.h"
#include "platform/framework/runtime.h"

namespace nolv {

App::App() = default;

App::~App() = default;

void App::Event_Open() {}

bool App::_AppAbout_Action() { return true; }

bool App::_FilePreferences_Action() { return true; }

bool App::IsEventImplemented(const std::string& eventName) { return eventName == "Open"; }

void App::localizeAboutMenu() {}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
class App& App() {
  auto* app = dynamic_cast<class App*>(framework::_GetAppObject());
  if (app == nullptr) throw framework::NilObjectException("The application object is not registered.");
  return *app;
}
#pragma GCC diagnostic pop

}  // namespace nolv
