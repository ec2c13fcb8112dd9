#include <chrono>

#include "qt_test_support.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace nolv::qt {
namespace {

using namespace std::chrono_literals;
using Ramps = X11Gamma::Ramps;

constexpr platform::GammaColor kBlack{0, 0, 0, 0};

class X11GammaTest : public testing::QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    if (IsSkipped()) return;
    if (!gamma().HasRamps()) GTEST_SKIP() << "the X server has no gamma ramps";
    // Xvfb starts with a ramp that is not the identity; begin from a known, uneven one, as a user's
    // calibration would be.
    const std::size_t size = gamma().ReadRamps().red.size();
    for (std::size_t i = 0; i < size; ++i) {
      const auto value = static_cast<unsigned short>(i * 65535 / (size - 1));
      known_.red.push_back(value);
      known_.green.push_back(static_cast<unsigned short>(value / 2));
      known_.blue.push_back(static_cast<unsigned short>(65535 - value));
    }
    Write(known_);
  }
  X11Gamma& gamma() { return backend().Gamma(); }
  static void Write(const Ramps& ramps) {
    Display* display = QtX11Display();
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    for (int c = 0; c < resources->ncrtc; ++c) {
      const int size = XRRGetCrtcGammaSize(display, resources->crtcs[c]);
      if (size != static_cast<int>(ramps.red.size())) continue;
      XRRCrtcGamma* gamma = XRRAllocGamma(size);
      std::copy(ramps.red.begin(), ramps.red.end(), gamma->red);
      std::copy(ramps.green.begin(), ramps.green.end(), gamma->green);
      std::copy(ramps.blue.begin(), ramps.blue.end(), gamma->blue);
      XRRSetCrtcGamma(display, resources->crtcs[c], gamma);
      XRRFreeGamma(gamma);
    }
    XRRFreeScreenResources(resources);
    XSync(display, False);
  }
  static Ramps Times(const Ramps& ramps, double f) {
    Ramps out = ramps;
    for (auto* channel : {&out.red, &out.green, &out.blue}) {
      for (auto& v : *channel) v = static_cast<unsigned short>(v * f);
    }
    return out;
  }
  Ramps known_;
};

TEST_F(X11GammaTest, FadeDownScalesTheRampsFoundAndFadeUpPutsThemBackExactly) {
  gamma().FadeTo(0, 850, kBlack, 80);
  EXPECT_EQ(gamma().Intensity(), 850);
  EXPECT_EQ(gamma().ReadRamps(), Times(known_, 0.85));
  gamma().FadeTo(0, 1000, kBlack, 80);
  EXPECT_EQ(gamma().Intensity(), 1000);
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

TEST_F(X11GammaTest, FadeTakesOneTickPerStep) {
  gamma().SetTickDuration(std::chrono::microseconds(1000000 / 60));
  const auto start = std::chrono::steady_clock::now();
  gamma().FadeTo(0, 850, kBlack, 12);  // 12 ticks of 1/60 s: 200 ms
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, 195ms);
  EXPECT_LT(elapsed, 600ms);
  gamma().FadeTo(0, 1000, kBlack, 0);
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

TEST_F(X11GammaTest, RestorePutsTheOriginalBackAfterAnInterruptedPress) {
  gamma().FadeTo(0, 850, kBlack, 10);
  ASSERT_NE(gamma().ReadRamps(), known_);
  gamma().Restore();
  EXPECT_EQ(gamma().ReadRamps(), known_);
  EXPECT_EQ(gamma().Intensity(), 1000);
}

TEST_F(X11GammaTest, RestoreAtFullIntensityLeavesAGammaChosenMeanwhileAlone) {
  gamma().FadeTo(0, 850, kBlack, 5);
  gamma().FadeTo(0, 1000, kBlack, 5);
  // Another program (a night-light tool) sets its own gamma between presses.
  const Ramps night = Times(known_, 0.5);
  Write(night);
  gamma().Restore();
  EXPECT_EQ(gamma().ReadRamps(), night);
  // The next press dims from that gamma and comes back to it.
  gamma().FadeTo(0, 850, kBlack, 5);
  gamma().FadeTo(0, 1000, kBlack, 5);
  EXPECT_EQ(gamma().ReadRamps(), night);
}

TEST_F(X11GammaTest, SignalDuringAFadeRestoresAndStops) {
  int checks = 0;
  gamma().SetAbortCheck([&checks] { return ++checks > 3; });
  gamma().FadeTo(0, 850, kBlack, 80);
  EXPECT_EQ(checks, 4);
  EXPECT_EQ(gamma().ReadRamps(), known_);
  EXPECT_EQ(gamma().Intensity(), 1000);
}

TEST_F(X11GammaTest, AfterShutdownFadesDoNothing) {
  gamma().FadeTo(0, 850, kBlack, 3);
  gamma().Shutdown();
  EXPECT_EQ(gamma().ReadRamps(), known_);
  gamma().FadeTo(0, 500, kBlack, 3);
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

TEST_F(X11GammaTest, FadeTowardsAColourMixesIt) {
  gamma().FadeTo(0, 0, platform::GammaColor{255, 0, 0, 0}, 2);
  const Ramps ramps = gamma().ReadRamps();
  for (std::size_t i = 0; i < ramps.red.size(); ++i) {
    ASSERT_EQ(ramps.red[i], 65535);
    ASSERT_EQ(ramps.green[i], 0);
    ASSERT_EQ(ramps.blue[i], 0);
  }
  gamma().FadeTo(0, 1000, kBlack, 2);
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

TEST_F(X11GammaTest, OnlyDisplayZeroFadesAndOutOfRangeValuesAreClamped) {
  EXPECT_TRUE(gamma().HasDisplay(0));
  EXPECT_FALSE(gamma().HasDisplay(-1));
  EXPECT_FALSE(gamma().HasDisplay(7));
  gamma().FadeTo(1, 500, kBlack, 3);
  EXPECT_EQ(gamma().ReadRamps(), known_);
  gamma().FadeTo(0, 5000, kBlack, 3);
  EXPECT_EQ(gamma().ReadRamps(), known_);
  gamma().FadeTo(0, -20, kBlack, 3);
  EXPECT_EQ(gamma().ReadRamps(), Times(known_, 0.0));
  gamma().FadeTo(0, 1000, kBlack, -4);
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

TEST_F(X11GammaTest, EndingTheBackendWhileDimmedRestores) {
  gamma().FadeTo(0, 850, kBlack, 3);
  ASSERT_NE(gamma().ReadRamps(), known_);
  backend().Gamma().Shutdown();
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

}  // namespace
}  // namespace nolv::qt
