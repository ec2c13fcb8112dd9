/*
 * Creates a new DisplayMBS only for a non-negative number that the backend's gamma service knows;
 * a negative number answers nullptr without asking the backend.
 */
#include "platform/plugins/resolution_plugin_globals_mbs.h"

#include "platform/backend.h"

namespace nolv::plugins::ResolutionPluginGlobalsMBS {

std::shared_ptr<DisplayMBS> GetDisplayMBS(int number) {
  if (number < 0 || !platform::CurrentBackend().Gamma().HasDisplay(number)) return nullptr;
  return std::make_shared<DisplayMBS>(number);
}

}  // namespace nolv::plugins::ResolutionPluginGlobalsMBS
