#include "platform/framework/runtime.h"

#include <iostream>

#include "platform/backend.h"
#include "platform/cocoa/objc.h"
#include "platform/framework/application.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/main_thread.h"
#include "platform/framework/menu_update.h"
#include "platform/framework/msgbox.h"

namespace nolv::framework {

namespace {

struct RuntimeState {
  int argc = 0;
  char** argv = nullptr;
  char** envp = nullptr;
  ExceptionHelper helper = &_CallFunctionWithExceptionHandling;
  std::unique_ptr<Application> app;
  bool inLoop = false;
  bool startupFailed = false;
  bool loopInitialized = false;
  int loopStatus = 0;
};

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

std::vector<std::function<void()>>& Initializers() {
  static std::vector<std::function<void()>> list;
  return list;
}

std::vector<std::function<void()>>& Finalizers(FinalizerStage stage) {
  static std::vector<std::function<void()>> normal;
  static std::vector<std::function<void()>> late;
  return stage == FinalizerStage::Late ? late : normal;
}

void RunStage(FinalizerStage stage) {
  // Copied: a finaliser may register another (it then runs at the next shutdown).
  const auto snapshot = Finalizers(stage);
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    try {
      (*it)();
    } catch (...) {
      // Shutdown goes on: one module failing to let go must not keep the others' state alive.
      std::cerr << "nolv: a finaliser failed: " << DescribeException(std::current_exception())
                << std::endl;
    }
  }
}

bool IsInterruption(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const EventInterrupted&) {
    return true;
  } catch (...) {
    return false;
  }
}

// The runtime's own state goes last, after every module's finaliser: the application object
// outlives the modules' state. The arguments belong to the run that ended (a driver that started it
// may free them), so they are forgotten too.
void ResetRuntimeState() {
  auto& state = State();
  state.app.reset();
  state.argc = 0;
  state.argv = nullptr;
  state.envp = nullptr;
  state.helper = &_CallFunctionWithExceptionHandling;
  state.inLoop = false;
  state.loopInitialized = false;
}

}  // namespace

std::exception_ptr _CallFunctionWithExceptionHandling(const std::function<void()>& function) {
  try {
    if (function) function();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void _RuntimeSetExceptionHelper(ExceptionHelper helper) {
  State().helper = helper != nullptr ? helper : &_CallFunctionWithExceptionHandling;
}

void RunEventHandler(const std::function<void()>& handler) {
  if (auto exception = State().helper(handler); exception && !IsInterruption(exception)) {
    _UnhandledException(exception);
  }
  cocoa::DrainAutoreleasePool();
}

std::string DescribeException(std::exception_ptr exception) {
  if (!exception) return "";
  try {
    std::rethrow_exception(exception);
  } catch (const RuntimeException& e) {
    return std::string(e.ClassName()) + ": " + e.Message;
  } catch (const std::exception& e) {
    return std::string("std::exception: ") + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

void _UnhandledException(std::exception_ptr exception) {
  if (!exception) return;
  auto& state = State();
  if (!state.inLoop) state.startupFailed = true;
  const std::string text = "An unhandled exception occurred: " + DescribeException(exception);
  std::cerr << "nolv: " << text << std::endl;
  // The message box is the user's only sign on a desktop; it must not itself end the run, so a
  // failure to show it stays on stderr. Before the backend's loop is initialised there is nothing
  // to show it with (Qt cannot make a dialog before its application object exists).
  try {
    if ((state.loopInitialized || state.inLoop) && platform::HasBackend()) MsgBox(text);
  } catch (...) {
    std::cerr << "nolv: the message box could not be shown." << std::endl;
  }
}

void _RuntimeInit(int argc, char** argv, char** envp) {
  _RecordMainThread();
  auto& state = State();
  state.argc = argc;
  state.argv = argv;
  state.envp = envp;
  state.startupFailed = false;
  state.loopStatus = 0;
  state.inLoop = false;
  state.loopInitialized = false;
}

int RuntimeArgc() { return State().argc; }
char** RuntimeArgv() { return State().argv; }
char** RuntimeEnvp() { return State().envp; }

void AddInitializer(std::function<void()> initializer) {
  Initializers().push_back(std::move(initializer));
}

void AddFinalizer(std::function<void()> finalizer, FinalizerStage stage) {
  Finalizers(stage).push_back(std::move(finalizer));
}

void RunInitializers() {
  for (const auto& initializer : Initializers()) initializer();
}

void RunFinalizers() {
  // Objects the run made by message go first, while the windows and widgets they may point to are
  // still there; left in the pool they would die in a later run or at exit, after their referents.
  cocoa::DrainAutoreleasePool();
  RunStage(FinalizerStage::Normal);
  RunStage(FinalizerStage::Late);
  ResetRuntimeState();
}

void _RunFrameworkInitialization(void (*lateStartup)()) {
  auto& state = State();
  platform::Backend& backend = platform::CurrentBackend();
  backend.Loop().Initialize(state.argc, state.argv);
  state.loopInitialized = true;
  // Menus are brought up to date as an event of their own: what an item's EnableMenu raises goes to
  // the default handling, never into the backend's toolkit.
  backend.Menus().SetMenuUpdateHandler([] { RunEventHandler(&UpdateMainMenu); });
  if (lateStartup != nullptr) lateStartup();
}

void _RuntimeRun() {
  auto& state = State();
  Application* app = state.app.get();
  if (app == nullptr) throw NilObjectException("No application object is registered.");
  state.inLoop = true;
  struct Leave {
    bool& inLoop;
    ~Leave() { inLoop = false; }
  } leave{state.inLoop};
  state.loopStatus = platform::CurrentBackend().Loop().Run([app] { app->Event_Open(); });
}

int _RuntimeExitStatus() {
  const auto& state = State();
  if (state.startupFailed) return 1;
  return state.loopStatus;
}

void _RuntimeRegisterAppObject(std::unique_ptr<Application> app) { State().app = std::move(app); }

Application* _GetAppObject() { return State().app.get(); }

}  // namespace nolv::framework
