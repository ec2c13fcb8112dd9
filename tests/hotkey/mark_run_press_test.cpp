// A press on a megabyte of combining marks out of canonical order: ICU's own NFC needs minutes for
// such a text. The press normalises it, or runs the seven warning tests on it, in well under a
// second; the bound leaves room for sanitizer builds and is missed by far by quadratic work.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "hotkey_fixture.h"

namespace nolv::testing {
namespace {

using MarkRunPressTest = HotkeyTest;

TEST_F(MarkRunPressTest, PressOnAMegabyteOfMarksEndsQuickly) {
  constexpr std::size_t n = 1 << 18;
  std::string text = "a", expected = "\xC3\xA1";  // a, and a with acute
  for (std::size_t i = 0; i < n; ++i) text += "\xCC\x81\xCC\x96";  // U+0301 U+0316
  for (std::size_t i = 0; i < n; ++i) expected += "\xCC\x96";
  for (std::size_t i = 1; i < n; ++i) expected += "\xCC\x81";

  for (const bool warnings : {false, true}) {
    SCOPED_TRACE(warnings ? "warnings on" : "warnings off");
    testing::ResetPlatform();
    SetUp();
    App().IsWarning = warnings;
    Pasteboard().PutText(text);
    const auto started = std::chrono::steady_clock::now();
    ActivateAndPress();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

    if (warnings) {
      ASSERT_EQ(Alerts().size(), 1u);
      EXPECT_EQ(Alerts()[0].model.explanation, "\xE2\x80\xA2 Combining Character detected.");
      EXPECT_EQ(Pasteboard().WriteCount(), 0);
    } else {
      EXPECT_TRUE(Alerts().empty());
      EXPECT_TRUE(Pasteboard().Text() == expected) << "the written text is not the NFC";
    }
    ASSERT_LT(elapsed.count(), 5.0);
  }
}

}  // namespace
}  // namespace nolv::testing
