#pragma once
// The display functions of the plugin set's resolution plugin.

#include <memory>

#include "platform/plugins/display_mbs.h"

namespace nolv::plugins::ResolutionPluginGlobalsMBS {

// The display with that number (0 is the main display); nullptr when there is no such display.
std::shared_ptr<DisplayMBS> GetDisplayMBS(int number);

}  // namespace nolv::plugins::ResolutionPluginGlobalsMBS
