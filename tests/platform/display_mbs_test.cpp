/*
 * Checks the display plugin against the headless gamma model. GetDisplayMBS returns an object only
 * for an index below the display count set on headless::Gamma(). A fade is recorded with its
 * display, intensity, colour and ticks, and it sets that display's intensity. RGB clamps each
 * component into 0 to 255.
 */
#include <gtest/gtest.h>

#include "platform/framework/color.h"
#include "platform/headless/headless_gamma.h"
#include "platform/headless/hotkey_driver.h"
#include "platform/plugins/resolution_plugin_globals_mbs.h"

namespace nolv::testing {
namespace {

using plugins::ResolutionPluginGlobalsMBS::GetDisplayMBS;

TEST(GetDisplayMBS, GivesOnlyDisplaysThatExist) {
  EXPECT_NE(GetDisplayMBS(0), nullptr);
  EXPECT_EQ(GetDisplayMBS(1), nullptr);
  EXPECT_EQ(GetDisplayMBS(-1), nullptr);

  headless::Gamma().SetDisplayCount(2);
  EXPECT_EQ(GetDisplayMBS(1)->Number(), 1);

  headless::Gamma().SetDisplayCount(0);
  EXPECT_EQ(GetDisplayMBS(0), nullptr);
}

TEST(DisplayMBS, FadeReachesTheDisplayWithItsColourAndTicks) {
  GetDisplayMBS(0)->FadeGammaTo(850, framework::RGB(10, 20, 30, 40), 80);
  ASSERT_EQ(headless::Gamma().Fades().size(), 1u);
  const auto& fade = headless::Gamma().Fades()[0];
  EXPECT_EQ(fade.display, 0);
  EXPECT_EQ(fade.intensity, 850);
  EXPECT_EQ(fade.ticks, 80);
  EXPECT_EQ(fade.color.red, 10);
  EXPECT_EQ(fade.color.green, 20);
  EXPECT_EQ(fade.color.blue, 30);
  EXPECT_EQ(fade.color.alpha, 40);
  EXPECT_EQ(headless::Gamma().Intensity(0), 850);
}

TEST(Color, ComponentsAreClampedToAByte) {
  // -5 clamps to 0 and 300 to 255; with three arguments, alpha is 0.
  EXPECT_EQ(framework::RGB(-5, 300, 128), (framework::Color{0, 255, 128, 0}));
}

}  // namespace
}  // namespace nolv::testing
