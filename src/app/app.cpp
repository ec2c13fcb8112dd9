#include "app/app.h"

#include "hotkey/hotkey.h"
#include "localization/localized_menu.h"
#include "platform/cocoa/objc.h"
#include "platform/framework/application_menu_item.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/keyboard.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/runtime.h"
#include "platform/framework/text.h"
#include "preferences/preferences.h"
#include "ui/window_ex.h"
#include "ui/window_setting.h"

namespace nolv {

App::App() = default;

App::~App() = default;

void App::Event_Open() {
  WindowEx::DisableAutoTabbing();
  localizeAboutMenu();
  Preferences::Initialize(ExecutableFile().Name());
  auto& prefs = *Preferences::Prefs;
  if (framework::Keyboard::AsyncCommandKey()) prefs.Remove();
  // The defaults live in memory only: the file is written by the settings window's Save alone, so a
  // missing or unreadable file stays as it is.
  if (!prefs.Load()) {
    prefs.Set("IsWarning", true);
    prefs.Set("FKey", "F14");
    prefs.Set("Modifiers", "command");
  }
  IsWarning = prefs.Has("IsWarning").BooleanValue() ? prefs.Get("IsWarning").BooleanValue() : true;
  FKey = prefs.Has("FKey").BooleanValue() ? prefs.Get("FKey").StringValue() : std::string("F14");
  if (prefs.Has("Modifiers").BooleanValue()) {
    // Taken as stored: a name with a blank around it stands for no modifier.
    Modifiers = framework::SplitB(prefs.Get("Modifiers").StringValue(), ",");
  } else {
    Modifiers = {"command"};
  }
  Hotkey::activate();
}

bool App::_AppAbout_Action() {
  const cocoa::id applicationClass = cocoa::NSClassFromString("NSApplication");
  const cocoa::id shared = cocoa::AsId(
      cocoa::objc_msgSend(applicationClass, cocoa::sel_registerName("sharedApplication")));
  cocoa::objc_msgSend(shared, cocoa::sel_registerName("orderFrontStandardAboutPanel:"),
                      {cocoa::id{nullptr}});
  return true;
}

bool App::_FilePreferences_Action() {
  // The open window when there is one (brought to the front as it is), otherwise a new one.
  nolv::WindowSetting().Show();
  return true;
}

bool App::IsEventImplemented(const std::string& eventName) { return eventName == "Open"; }

void App::localizeAboutMenu() {
  const std::string name = ExecutableFile().Name();
  const std::string lang = LocalizedMenu::kLang("");
  const std::string title = lang == "ja" ? name + " について" : "About " + name;
  AppAbout().Text(title);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
class App& App() {
  auto* app = dynamic_cast<class App*>(framework::_GetAppObject());
  if (app == nullptr)
    throw framework::NilObjectException("The application object is not registered.");
  return *app;
}
#pragma GCC diagnostic pop

framework::ApplicationMenuItem& AppAbout() {
  framework::MenuBar* bar = App().MenuBar();
  auto* item = bar != nullptr
                   ? dynamic_cast<framework::ApplicationMenuItem*>(bar->_Lookup("AppAbout"))
                   : nullptr;
  if (item == nullptr) throw framework::NilObjectException("The menu bar has no About item.");
  return *item;
}

}  // namespace nolv
