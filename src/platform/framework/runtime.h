#pragma once
// The framework's runtime: process start-up and shutdown, the application object's registration,
// the exception routine every event handler runs through, and the module initialisers and
// finalisers.
//
// Finalisers put module state back to what it was at program start (the hotkey registrations, the
// preferences store, the single menu bar and settings window, the application object), so that the
// program can be started many times in one process (the headless test driver does). A module
// registers its finaliser once, e.g. at namespace scope:
//   const bool kReset = (framework::AddFinalizer([] { items.clear(); }), true);
// RunFinalizers drains the autorelease pool, runs them all, the latest registered first, every time
// it is called, and then releases the application object and forgets the run's arguments.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nolv::framework {

class Application;

// Calls `function` and answers what it raised (nullptr when it returned normally).
using ExceptionHelper = std::exception_ptr (*)(const std::function<void()>& function);

// The framework's exception routine: calls the function and hands back the exception it raised.
std::exception_ptr _CallFunctionWithExceptionHandling(const std::function<void()>& function);
// Installs the routine that event handlers and start-up steps run through.
void _RuntimeSetExceptionHelper(ExceptionHelper helper);

// Raised by a backend's service inside an event handler once the process is ending (a termination
// signal arrived): it unwinds the handler, so that none of its later steps runs (a press reads and
// writes no clipboard, shows no alert). It is not a failure and derives from no exception class, so
// that the program's handlers of failures let it pass; RunEventHandler drops it without a report.
struct EventInterrupted {};

// Runs one event handler through the exception routine; what escapes it goes to
// _UnhandledException and the loop goes on, except EventInterrupted. Drains the autorelease pool
// afterwards. Backends run every event (Open, menu commands, hotkey presses, window events) through
// this.
void RunEventHandler(const std::function<void()>& handler);

// The default handling of an unhandled exception: reports it on stderr and in a message box. During
// start-up (outside the event loop) it also makes the run's exit status a failure.
void _UnhandledException(std::exception_ptr exception);
// The text the default handling reports for an exception ("NilObjectException: message").
std::string DescribeException(std::exception_ptr exception);

// Process start-up: keeps the arguments and environment for the framework.
void _RuntimeInit(int argc, char** argv, char** envp);
int RuntimeArgc();
char** RuntimeArgv();
char** RuntimeEnvp();

// Initialisers run once per start-up, before _Main; finalisers after it (see above).
void AddInitializer(std::function<void()> initializer);
// Late finalisers run after all the others: state that other modules' objects may still point to
// (the menu bar that windows show) goes last.
enum class FinalizerStage { Normal, Late };
void AddFinalizer(std::function<void()> finalizer, FinalizerStage stage = FinalizerStage::Normal);
void RunInitializers();
void RunFinalizers();

// Prepares the backend (its event loop, the menu update pass), then runs the late start-up step.
void _RunFrameworkInitialization(void (*lateStartup)());
// The event loop: raises the application's Open event once, then serves events until Quit. The
// application object must be registered.
void _RuntimeRun();
// The exit status of this run: the loop's, or 1 when start-up ended with an unhandled exception.
int _RuntimeExitStatus();

// The application object. The runtime owns it from registration until the finalisers run.
void _RuntimeRegisterAppObject(std::unique_ptr<Application> app);
// The registered object; nullptr before registration.
Application* _GetAppObject();

}  // namespace nolv::framework
