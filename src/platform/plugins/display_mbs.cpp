/*
 * Forwards a gamma fade of one display to the installed backend, copying the framework color's
 * four channels into the platform's gamma color.
 */
#include "platform/plugins/display_mbs.h"

#include "platform/backend.h"

namespace nolv::plugins {

void DisplayMBS::FadeGammaTo(int intensity, const framework::Color& col, int ticks) {
  platform::CurrentBackend().Gamma().FadeTo(number_, intensity,
                                            platform::GammaColor{col.Red, col.Green, col.Blue, col.Alpha},
                                            ticks);
}

}  // namespace nolv::plugins
