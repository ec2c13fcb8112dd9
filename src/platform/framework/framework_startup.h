#pragma once
// The framework's start-up switches and housekeeping. On our backends high resolution and dark
// mode follow the desktop and there is no shared colour panel; the steps are kept so that start-up
// runs the same sequence everywhere. _InitPluginEntrypoints binds the plugin classes: hooks added
// with AddPluginEntrypoint run there, once per start-up, in the order added.

#include <functional>

namespace nolv::framework {

namespace DesktopApplication {
void _EnableDarkModeSupport();
bool DarkModeSupportEnabled();
}  // namespace DesktopApplication

namespace DesktopColorPicker {
// Closes the shared colour panel if one is open; there never is one here.
void Close();
}  // namespace DesktopColorPicker

// Prepares the framework's built-in value and exception classes (nothing to prepare in C++).
void _RuntimeInitExternalClasses();

void AddPluginEntrypoint(std::function<void()> bind);
void _InitPluginEntrypoints();

}  // namespace nolv::framework
