#include "hotkey/hotkey.h"
#include "platform/framework/color.h"
#include "platform/framework/exceptions.h"
#include "platform/plugins/resolution_plugin_globals_mbs.h"

namespace nolv::Hotkey {

namespace {

constexpr int kDimmed = 850;
constexpr int kFull = 1000;
constexpr int kFadeTicks = 80;

// Display 0 is asked for afresh at every fade: displays come and go between presses.
void FadeMainDisplay(int intensity) {
  const auto display = plugins::ResolutionPluginGlobalsMBS::GetDisplayMBS(0);
  if (!display) throw framework::NilObjectException("There is no display 0 to fade.");
  display->FadeGammaTo(intensity, framework::RGB(0, 0, 0, 0), kFadeTicks);
}

}  // namespace

void FadeGammaDown() { FadeMainDisplay(kDimmed); }

void FadeGammaUP() { FadeMainDisplay(kFull); }

}  // namespace nolv::Hotkey
