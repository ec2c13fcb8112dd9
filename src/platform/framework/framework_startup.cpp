/*
 * Keeps the dark-mode flag and the plugin hooks in function-local statics, so they exist on first
 * use whatever the static initialisation order is; the other start-up steps do nothing.
 */
#include "platform/framework/framework_startup.h"

#include <vector>

namespace nolv::framework {

namespace {
bool& DarkMode() {
  static bool on = false;
  return on;
}

std::vector<std::function<void()>>& PluginEntrypoints() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

namespace DesktopApplication {
void _EnableDarkModeSupport() { DarkMode() = true; }
bool DarkModeSupportEnabled() { return DarkMode(); }
}  // namespace DesktopApplication

namespace DesktopColorPicker {
void Close() {}
}  // namespace DesktopColorPicker

void _RuntimeInitExternalClasses() {}

void AddPluginEntrypoint(std::function<void()> bind) {
  PluginEntrypoints().push_back(std::move(bind));
}

void _InitPluginEntrypoints() {
  // Hooks run in the order they were added; a hook that throws stops the rest and passes the
  // exception on.
  for (const auto& bind : PluginEntrypoints()) bind();
}

}  // namespace nolv::framework
