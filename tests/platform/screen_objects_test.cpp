// Screens through the framework (Screen, ScreenCount) and through object messaging (NSScreen,
// NSWindow's `screen`, the NSWindow class and automatic tabbing).

#include <gtest/gtest.h>

#include "platform/cocoa/ns_screen.h"
#include "platform/cocoa/objc.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/screen.h"
#include "platform/window_fixture.h"

namespace nolv::testing {
namespace {

using cocoa::AsId;
using cocoa::AsInt;
using cocoa::Send;

// The first rectangle is the screen's frame and the second its available area, as the side-screen
// assertions below show. The main screen loses 25 units at the top of its 900.
platform::ScreenInfo MainScreen() {
  return headless::HeadlessScreens::MakeScreen(1, {0, 0, 1440, 900}, {0, 25, 1440, 875});
}
platform::ScreenInfo SideScreen() {
  return headless::HeadlessScreens::MakeScreen(2, {1440, 0, 1920, 1080}, {1440, 0, 1920, 1050});
}

// framework::Screen is indexed from zero and answers nullptr for any index outside the list. An
// empty list gives a count of 0.
TEST(ScreenObjects, FrameworkScreensFollowThePlatformList) {
  HeadlessScreenService().SetScreens({MainScreen(), SideScreen()});
  ASSERT_EQ(framework::ScreenCount(), 2);
  auto side = framework::Screen(1);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->Left, 1440);
  EXPECT_EQ(side->Width, 1920);
  EXPECT_EQ(side->AvailableLeft, 1440);
  EXPECT_EQ(side->AvailableTop, 0);
  EXPECT_EQ(side->AvailableWidth, 1920);
  EXPECT_EQ(side->AvailableHeight, 1050);
  EXPECT_EQ(framework::Screen(2), nullptr);
  EXPECT_EQ(framework::Screen(-1), nullptr);

  HeadlessScreenService().SetScreens({});
  EXPECT_EQ(framework::ScreenCount(), 0);
  EXPECT_EQ(framework::Screen(0), nullptr);
}

// NSScreen objects are kept per screen. Repeated "screens" calls return the same object for the
// same screen, and the object stays with its screen when the list order changes.
TEST(ScreenObjects, NSScreenListKeepsOneObjectPerScreen) {
  HeadlessScreenService().SetScreens({MainScreen(), SideScreen()});
  const cocoa::id screenClass = cocoa::NSClassFromString("NSScreen");
  ASSERT_NE(screenClass, nullptr);
  const cocoa::id first = AsId(Send(screenClass, "screens"));
  const cocoa::id again = AsId(Send(screenClass, "screens"));
  ASSERT_EQ(AsInt(Send(first, "count")), 2);
  EXPECT_EQ(AsId(Send(first, "objectAtIndex:", {std::int64_t{1}})),
            AsId(Send(again, "objectAtIndex:", {std::int64_t{1}})));
  EXPECT_NE(AsId(Send(first, "objectAtIndex:", {std::int64_t{0}})),
            AsId(Send(first, "objectAtIndex:", {std::int64_t{1}})));
  // mainScreen is expected to be the object at index 0 of the list.
  EXPECT_EQ(AsId(Send(screenClass, "mainScreen")), AsId(Send(first, "objectAtIndex:", {std::int64_t{0}})));
  // Unlike framework::Screen, which answers nullptr, an out-of-range index on the array raises
  // OutOfBoundsException.
  EXPECT_THROW(Send(first, "objectAtIndex:", {std::int64_t{2}}), framework::OutOfBoundsException);
  EXPECT_THROW(Send(first, "objectAtIndex:", {std::int64_t{-1}}), framework::OutOfBoundsException);

  // The order may change; the objects follow their screens.
  HeadlessScreenService().SetScreens({SideScreen(), MainScreen()});
  const cocoa::id swapped = AsId(Send(screenClass, "screens"));
  EXPECT_EQ(AsId(Send(swapped, "objectAtIndex:", {std::int64_t{0}})),
            AsId(Send(first, "objectAtIndex:", {std::int64_t{1}})));
  // Draining the pool releases the arrays returned by the "screens" messages before the next test.
  cocoa::DrainAutoreleasePool();
}

// A window's screen is the one holding most of it. At x 2000 with width 300 it lies wholly on the
// side screen, which starts at 1440. At x 1200 it spans 1200 to 1500, with 240 units on the main
// screen and 60 on the side one, so the main screen wins.
TEST(ScreenObjects, WindowScreenIsTheListEntryThatShowsIt) {
  HeadlessScreenService().SetScreens({MainScreen(), SideScreen()});
  HeadlessWindowService().PlaceNextWindow({2000, 100, 300, 306});
  auto window = framework::NewWindow<PlainWindow>();
  const cocoa::id list = AsId(Send(cocoa::NSClassFromString("NSScreen"), "screens"));
  EXPECT_EQ(AsId(Send(window->Handle(), "screen")), AsId(Send(list, "objectAtIndex:", {std::int64_t{1}})));

  // Mostly on the main screen: the main screen.
  window->Bounds(framework::RealRect(1200, 100, 300, 306));
  EXPECT_EQ(AsId(Send(window->Handle(), "screen")), AsId(Send(list, "objectAtIndex:", {std::int64_t{0}})));

  // Off every screen: nil.
  window->Bounds(framework::RealRect(-5000, -5000, 300, 306));
  EXPECT_EQ(AsId(Send(window->Handle(), "screen")), nullptr);
  cocoa::DrainAutoreleasePool();
}

// setAllowsAutomaticWindowTabbing: exists only when the headless window service reports support.
// Without support, respondsToSelector: answers false, sending the selector raises
// RuntimeException, and no call is recorded.
TEST(ScreenObjects, WindowClassAnswersAutomaticTabbingOnlyWhereItExists) {
  const cocoa::id windowClass = cocoa::NSClassFromString("NSWindow");
  ASSERT_NE(windowClass, nullptr);
  const cocoa::SEL allow = cocoa::NSSelectorFromString("setAllowsAutomaticWindowTabbing:");
  EXPECT_FALSE(cocoa::AsBool(Send(windowClass, "respondsToSelector:", {allow})));
  EXPECT_THROW(cocoa::objc_msgSend(windowClass, allow, {false}), framework::RuntimeException);
  EXPECT_TRUE(HeadlessWindowService().AutomaticTabbingSet().empty());

  HeadlessWindowService().SetSupportsAutomaticTabbing(true);
  EXPECT_TRUE(cocoa::AsBool(Send(windowClass, "respondsToSelector:", {allow})));
  cocoa::objc_msgSend(windowClass, allow, {false});
  // Once supported, each call's argument is recorded in order, here the single false.
  EXPECT_EQ(HeadlessWindowService().AutomaticTabbingSet(), std::vector<bool>{false});
}

}  // namespace
}  // namespace nolv::testing
