// WindowEx: which screen shows a window, keeping a window inside its screen, automatic tabbing.

#include "ui/window_ex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/framework/exceptions.h"
#include "platform/window_fixture.h"
#include "support/test_environment.h"

namespace nolv::testing {
namespace {

using platform::WindowFrame;

// Available area: AT 25, AL 0, AW 1440, AH 875 (AR 1440, AB 900).
platform::ScreenInfo MainScreen() {
  return headless::HeadlessScreens::MakeScreen(1, {0, 0, 1440, 900}, {0, 25, 1440, 875});
}
// Available area from the very top: AT 0, AL 0, AW 1440, AH 900.
platform::ScreenInfo FullScreen() {
  return headless::HeadlessScreens::MakeScreen(1, {0, 0, 1440, 900}, {0, 0, 1440, 900});
}
platform::ScreenInfo SideScreen() {
  return headless::HeadlessScreens::MakeScreen(2, {1440, 0, 1920, 1080}, {1440, 0, 1920, 1050});
}

bool Same(const WindowFrame& a, const WindowFrame& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

std::string Show(const std::vector<WindowFrame>& frames) {
  std::string text;
  for (const WindowFrame& f : frames) {
    text += "{" + std::to_string(f.left) + ", " + std::to_string(f.top) + ", " + std::to_string(f.width) +
            ", " + std::to_string(f.height) + "} ";
  }
  return text.empty() ? "none" : text;
}

// Places a window of the given frame and answers it with its native side.
struct Placed {
  std::unique_ptr<PlainWindow> window;
  headless::HeadlessWindow* native;
};
Placed Place(const WindowFrame& frame, bool resizeable = false, std::optional<int> screen = std::nullopt) {
  HeadlessWindowService().PlaceNextWindow(frame, screen);
  auto window = framework::NewWindow<PlainWindow>(static_cast<int>(frame.width),
                                                  static_cast<int>(frame.height), resizeable);
  headless::HeadlessWindow* native = HeadlessWindowService().All().back().get();
  return {std::move(window), native};
}

// Every SetWindowBounds the call made, in order, for a window that is not resizable.
TEST(WindowEx, AdjustWindowEdgeSteps) {
  struct Case {
    const char* what;
    WindowFrame frame;
    std::vector<WindowFrame> set;
    platform::ScreenInfo screen = MainScreen();
  };
  const Case cases[] = {
      {"inside", {100, 100, 300, 306}, {}},
      {"top exactly on the area", {100, 25, 300, 306}, {}},
      {"right edge exactly on the area", {1140, 100, 300, 306}, {}},
      {"bottom edge exactly on the area", {100, 594, 300, 306}, {}},
      {"above the area", {100, 10, 300, 306}, {{100, 25, 300, 306}}},
      {"taller than the area", {100, 0, 300, 1000}, {{100, 25, 300, 875}}},
      {"moved down past the bottom", {100, 10, 300, 886}, {{100, 25, 300, 886}, {100, 25, 300, 875}}},
      {"below the area", {100, 700, 300, 306}, {{100, 594, 300, 306}}},
      {"past the right edge", {1300, 100, 300, 306}, {{1140, 100, 300, 306}}},
      {"wider than the area", {100, 100, 1600, 306}, {{0, 100, 1440, 306}}},
      {"fractions truncated", {1300.7, 100.6, 300, 306}, {{1139, 100, 300, 306}}},
      {"left of the area by a fraction", {-10.5, 100, 300, 306}, {{0, 100, 300, 306}}},
      {"left of the area and wider", {-50, 100, 1600, 306}, {{0, 100, 1440, 306}}},
      {"above and left", {-20, 0, 300, 306}, {{-20, 25, 300, 306}, {0, 25, 300, 306}}},
      // The bottom step truncates its new top: 700 - 106.3 gives 593, not 594.
      {"below the area by a fraction", {100, 700.3, 300, 306}, {{100, 593, 300, 306}}},
      // The top and left steps take the area's height or width only for an edge strictly past it;
      // the later step then moves the window in.
      {"moved down onto the bottom edge", {100, 10, 300, 890}, {{100, 25, 300, 890}, {100, 25, 300, 875}}},
      {"moved right onto the right edge", {-10, 100, 1450, 306}, {{0, 100, 1450, 306}, {0, 100, 1440, 306}}},
      // The top and left tests compare the frame's real numbers, not truncated ones.
      {"left of the area by less than one", {-0.5, 100, 300, 306}, {{0, 100, 300, 306}}},
      {"above the area by less than one", {100, -0.5, 300, 306}, {{100, 0, 300, 306}}, FullScreen()},
      {"moved down, bottom past the area by a fraction", {100, 23.8, 300, 877.5}, {{100, 25, 300, 875}}},
      {"moved right, right edge past the area by a fraction", {-1.2, 100, 1441.5, 306}, {{0, 100, 1440, 306}}},
  };
  for (const Case& c : cases) {
    ResetPlatform();
    HeadlessScreenService().SetScreens({c.screen});
    Placed placed = Place(c.frame);
    const std::size_t before = placed.native->FramesSet().size();

    WindowEx::AdjustWindow(placed.window.get());

    const std::vector<WindowFrame> set(placed.native->FramesSet().begin() + static_cast<long>(before),
                                       placed.native->FramesSet().end());
    bool same = set.size() == c.set.size();
    for (std::size_t i = 0; same && i < set.size(); ++i) same = Same(set[i], c.set[i]);
    EXPECT_TRUE(same) << c.what << ": set " << Show(set) << ", expected " << Show(c.set);
  }
}

// The framework raises a frame to the minimum size; the later steps see the raised frame. An area
// narrower than the minimum therefore ends at the area's left edge with the minimum width.
TEST(WindowEx, EdgeStepsSeeTheFrameAsTheFrameworkSetIt) {
  HeadlessScreenService().SetScreens(
      {headless::HeadlessScreens::MakeScreen(1, {0, 0, 50, 900}, {0, 0, 50, 900})});
  Placed placed = Place({-10, 100, 300, 306});
  WindowEx::AdjustWindow(placed.window.get());
  ASSERT_EQ(placed.native->FramesSet().size(), 2u) << Show(placed.native->FramesSet());
  EXPECT_TRUE(Same(placed.native->FramesSet()[0], {0, 100, 64, 306}));
  EXPECT_TRUE(Same(placed.native->FramesSet()[1], {0, 100, 64, 306}));
}

TEST(WindowEx, OnlyAResizableWindowIsWidenedToItsMinimum) {
  HeadlessScreenService().SetScreens({MainScreen()});
  {
    Placed placed = Place({100, 100, 300, 306}, /*resizeable=*/true);
    placed.window->MinWidth(400);
    placed.window->MinHeight(350);
    WindowEx::AdjustWindow(placed.window.get());
    EXPECT_EQ(placed.window->Width(), 400);
    EXPECT_EQ(placed.window->Height(), 350);
  }
  {
    Placed placed = Place({100, 100, 300, 306}, /*resizeable=*/false);
    placed.window->MinWidth(400);
    WindowEx::AdjustWindow(placed.window.get());
    EXPECT_EQ(placed.window->Width(), 300);
    EXPECT_TRUE(placed.native->FramesSet().empty());
  }
  {
    // Widened first, then kept inside: the wider window now passes the right edge.
    Placed placed = Place({1100, 100, 300, 306}, /*resizeable=*/true);
    placed.window->MinWidth(400);
    WindowEx::AdjustWindow(placed.window.get());
    EXPECT_TRUE(Same(placed.native->Frame(), {1040, 100, 400, 306})) << Show({placed.native->Frame()});
  }
}

TEST(WindowEx, AWindowIsMeasuredAgainstTheScreenThatShowsIt) {
  HeadlessScreenService().SetScreens({MainScreen(), SideScreen()});
  // On the second screen, past its bottom: moved up within that screen, not onto the first.
  Placed side = Place({3000, 900, 300, 306});
  EXPECT_EQ(WindowEx::GetWindowScreen(side.window.get())->AvailableLeft, 1440);
  WindowEx::AdjustWindow(side.window.get());
  EXPECT_TRUE(Same(side.native->Frame(), {3000, 744, 300, 306})) << Show({side.native->Frame()});

  // A screen that is not in the list, or none: measured against screen 0.
  for (std::optional<int> screen : {std::optional<int>(99), std::optional<int>(-1)}) {
    Placed other = Place({3000, 100, 300, 306}, false, screen);
    EXPECT_EQ(WindowEx::GetWindowScreen(other.window.get())->AvailableLeft, 0);
    WindowEx::AdjustWindow(other.window.get());
    EXPECT_TRUE(Same(other.native->Frame(), {1140, 100, 300, 306})) << Show({other.native->Frame()});
  }
}

TEST(WindowEx, WithoutAnyScreenNothingMoves) {
  HeadlessScreenService().SetScreens({});
  Placed placed = Place({-100, -100, 300, 306});
  EXPECT_EQ(WindowEx::GetWindowScreen(placed.window.get()), nullptr);
  WindowEx::AdjustWindow(placed.window.get());
  EXPECT_TRUE(placed.native->FramesSet().empty());
}

TEST(WindowEx, NilWindowRaises) {
  EXPECT_THROW(WindowEx::AdjustWindow(nullptr), framework::NilObjectException);
  EXPECT_THROW(WindowEx::GetWindowScreen(nullptr), framework::NilObjectException);
  EXPECT_THROW(WindowEx::SetWindowBounds(nullptr, 0, 0, 100, 100), framework::NilObjectException);
}

TEST(WindowEx, SetWindowBoundsAppliesTheMinimumSize) {
  Placed placed = Place({100, 100, 300, 306});
  WindowEx::SetWindowBounds(placed.window.get(), -5, 7, 10, 500);
  EXPECT_TRUE(Same(placed.native->Frame(), {-5, 7, 64, 500}));
}

TEST(WindowEx, DisableAutoTabbing) {
  // X11 has no automatic tabbing: nothing is sent, nothing fails.
  EXPECT_NO_THROW(WindowEx::DisableAutoTabbing());
  EXPECT_TRUE(HeadlessWindowService().AutomaticTabbingSet().empty());

  HeadlessWindowService().SetSupportsAutomaticTabbing(true);
  WindowEx::DisableAutoTabbing();
  EXPECT_EQ(HeadlessWindowService().AutomaticTabbingSet(), std::vector<bool>{false});
}

}  // namespace
}  // namespace nolv::testing
