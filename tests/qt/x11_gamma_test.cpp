/*
 * Tests X11Gamma fades on the real server. A fade scales the ramps found at its start by
 * intensity/1000, and fading back to 1000 restores them exactly. Fades take one tick per step and
 * restore the original ramps on Restore, on an abort check, on Shutdown and when the backend ends.
 * They can mix towards a colour, touch only display 0, and clamp intensity and step count. Each
 * test starts from the uneven ramp SetGammaRamps writes, so exact comparisons with known_ catch
 * any lost precision. The fixture's 1 ms tick keeps multi-step fades short.
 */
#include <chrono>

#include "platform/framework/runtime.h"
#include "qt_test_support.h"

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
    // Servers without gamma ramps skip these tests instead of failing.
    if (!gamma().HasRamps()) GTEST_SKIP() << "the X server has no gamma ramps";
    // Begin from a known, uneven ramp, as a user's calibration would be.
    known_ = testing::SetGammaRamps();
  }
  X11Gamma& gamma() { return backend().Gamma(); }
  static void Write(const Ramps& ramps) { testing::SetGammaRamps(ramps); }
  static Ramps Times(const Ramps& ramps, double f) {
    Ramps out = ramps;
    for (auto* channel : {&out.red, &out.green, &out.blue}) {
      // Each value is truncated, e.g. 65535 * 0.85 = 55704.75 gives 55704; the fade must round the
      // same way to compare equal.
      for (auto& v : *channel) v = static_cast<unsigned short>(v * f);
    }
    return out;
  }
  Ramps known_;
};

TEST_F(X11GammaTest, FadeDownScalesTheRampsFoundAndFadeUpPutsThemBackExactly) {
  // Display 0, intensity 850 of 1000, towards black, in 80 steps; the call returns only once the
  // fade has ended.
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
  // 12 * 16666 us is about 199.99 ms, so the lower bound of 195 ms leaves room for that
  // truncation.
  gamma().FadeTo(0, 850, kBlack, 12);  // 12 ticks of 1/60 s: 200 ms
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, 195ms);
  EXPECT_LT(elapsed, 600ms);
  // With zero steps, the ramps return at once.
  gamma().FadeTo(0, 1000, kBlack, 0);
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

TEST_F(X11GammaTest, RestorePutsTheOriginalBackAfterAnInterruptedPress) {
  gamma().FadeTo(0, 850, kBlack, 10);
  ASSERT_NE(gamma().ReadRamps(), known_);
  // Restore after an unfinished dim puts known_ back and sets intensity to 1000.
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
  // At full intensity Restore changes nothing, so the ramp another program wrote stays in place.
  gamma().Restore();
  EXPECT_EQ(gamma().ReadRamps(), night);
  // The next press dims from that gamma and comes back to it.
  gamma().FadeTo(0, 850, kBlack, 5);
  gamma().FadeTo(0, 1000, kBlack, 5);
  EXPECT_EQ(gamma().ReadRamps(), night);
}

TEST_F(X11GammaTest, SignalDuringAFadeRestoresAndInterruptsThePress) {
  int checks = 0;
  // The check answers true from its fourth call on, which aborts the fade.
  gamma().SetAbortCheck([&checks] { return ++checks > 3; });
  EXPECT_THROW(gamma().FadeTo(0, 850, kBlack, 80), framework::EventInterrupted);
  EXPECT_EQ(checks, 4);
  EXPECT_EQ(gamma().ReadRamps(), known_);
  EXPECT_EQ(gamma().Intensity(), 1000);
  // A fade asked for afterwards dims nothing and interrupts as well.
  EXPECT_THROW(gamma().FadeTo(0, 850, kBlack, 3), framework::EventInterrupted);
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

TEST_F(X11GammaTest, AfterShutdownFadesDoNothing) {
  gamma().FadeTo(0, 850, kBlack, 3);
  gamma().Shutdown();
  EXPECT_EQ(gamma().ReadRamps(), known_);
  gamma().FadeTo(0, 500, kBlack, 3);
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

TEST_F(X11GammaTest, FadeTowardsAColourMixesIt) {
  // Intensity 0 towards pure red turns every red entry to 65535 and every green and blue entry to
  // 0.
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
  // Display 1 is not handled, so the ramps stay as they are.
  gamma().FadeTo(1, 500, kBlack, 3);
  EXPECT_EQ(gamma().ReadRamps(), known_);
  // 5000 is clamped to 1000, which leaves the ramps unchanged.
  gamma().FadeTo(0, 5000, kBlack, 3);
  EXPECT_EQ(gamma().ReadRamps(), known_);
  // -20 is clamped to 0, which turns every entry to 0.
  gamma().FadeTo(0, -20, kBlack, 3);
  EXPECT_EQ(gamma().ReadRamps(), Times(known_, 0.0));
  // A negative step count still brings the ramps back to full intensity.
  gamma().FadeTo(0, 1000, kBlack, -4);
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

TEST_F(X11GammaTest, EndingTheBackendWhileDimmedRestores) {
  gamma().FadeTo(0, 850, kBlack, 3);
  ASSERT_NE(gamma().ReadRamps(), known_);
  // This is the same X11Gamma that gamma() returns.
  backend().Gamma().Shutdown();
  EXPECT_EQ(gamma().ReadRamps(), known_);
}

}  // namespace
}  // namespace nolv::qt
