// The framework Window: construction events, frame and size, showing and closing, controls and what
// the user does to them, as the headless native side sees it.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/framework/check_box.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/label.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/push_button.h"
#include "platform/framework/separator.h"
#include "platform/framework/window.h"
#include "platform/window_fixture.h"

namespace nolv::testing {
namespace {

using framework::CheckBox;
using framework::PopupMenu;
using framework::PushButton;
using framework::RealRect;

// Records the construction events and what each one could see.
class RecordingWindow : public framework::Window {
 public:
  // Names of the construction events in the order they ran; the construction test expects exactly
  // Layout, CreateControls, Open.
  std::vector<std::string> events;
  // Stays -1 unless Event_Open runs; a value of 5 shows that Open came after all five controls
  // were made.
  int controlsAtOpen = -1;
  bool nativeFrameAtOpen = false;
  // How many times the OK button's Action ran; tests check that it stays unchanged after Close and
  // while the button is disabled.
  int pressed = 0;

 protected:
  // The title Recording is what the tests use to find the native window, and HasCloseButton(false)
  // is what makes a close request fail.
  void Layout() override {
    events.push_back("Layout");
    Title("Recording");
    Width(200);
    Height(100);
    Resizeable(false);
    HasCloseButton(false);
  }
  // Five controls in a fixed order: index 0 is OK and index 4 is the label, whose Text shows on
  // the native side as its caption. Each name is used once, since a second NewControl with a taken
  // name throws.
  void CreateControls() override {
    events.push_back("CreateControls");
    auto& ok = NewControl<PushButton>("OK");
    ok.Caption("OK");
    ok.BindAction([this](PushButton&) { ++pressed; });
    NewControl<CheckBox>("Box").Caption("Box");
    NewControl<PopupMenu>("Rows").InitialValue("a\rb\rc");
    NewControl<framework::Separator>("Rule");
    NewControl<framework::Label>("Text").Text("Hello");
  }
  void Event_Open() override {
    events.push_back("Open");
    controlsAtOpen = ControlCount();
    // The native window exists by now: it has been placed where the system puts new windows.
    nativeFrameAtOpen = HeadlessWindowService().Find("Recording") != nullptr;
  }
};

// NewWindow is expected to raise the three events once each, in this order, and to have the native
// window in place by the time Open runs.
TEST(WindowFramework, ConstructionRaisesLayoutCreateControlsThenOpenOnce) {
  auto window = framework::NewWindow<RecordingWindow>();
  EXPECT_EQ(window->events, (std::vector<std::string>{"Layout", "CreateControls", "Open"}));
  EXPECT_EQ(window->controlsAtOpen, 5);
  EXPECT_TRUE(window->nativeFrameAtOpen);

  window->Constructor();
  window->Show();
  EXPECT_EQ(window->events.size(), 3u) << "neither a second Constructor nor Show raises Open again";
}

// The native side is checked through its own model: the fixed size and missing close button from
// Layout, the five controls in order, and the pop-up's rows split from its initial value.
TEST(WindowFramework, NativeWindowShowsWhatTheFrameworkSet) {
  auto window = framework::NewWindow<RecordingWindow>();
  headless::HeadlessWindow* native = HeadlessWindowService().Find("Recording");
  ASSERT_NE(native, nullptr);
  EXPECT_TRUE(native->Visible());
  EXPECT_FALSE(native->Model().resizeable);
  EXPECT_FALSE(native->Model().hasCloseButton);
  ASSERT_EQ(native->Controls().size(), 5u);
  EXPECT_EQ(native->Controls()[0].name, "OK");
  EXPECT_EQ(native->Controls()[4].caption, "Hello");
  EXPECT_EQ(native->Control("Rows")->rows, (std::vector<std::string>{"a", "b", "c"}));

  // Later changes reach the native side too.
  window->Title("Renamed");
  // ControlNamed returns the base control, so the cast is needed to reach Value; the tick must
  // then show on the native control as kChecked.
  dynamic_cast<CheckBox*>(window->ControlNamed("Box"))->Value(true);
  EXPECT_EQ(native->Model().title, "Renamed");
  EXPECT_EQ(native->Control("Box")->visualState, platform::kChecked);
}

// PlaceNextWindow gives the frame of the next native window. Writing Bounds keeps left, top and
// any size at or above the 64 minimum and raises the rest, so 30 wide becomes 64 while 500 high
// stays, and 10 by 10 becomes 64 by 64. The fractional left of 10.5 is kept.
TEST(WindowFramework, BoundsIsACopyAndWritingItAppliesTheMinimumSize) {
  HeadlessWindowService().PlaceNextWindow({100, 120, 300, 306});
  auto window = framework::NewWindow<PlainWindow>();

  RealRect bounds = window->Bounds();
  EXPECT_EQ(bounds, RealRect(100, 120, 300, 306));
  bounds.Left(500);
  EXPECT_EQ(window->Bounds().Left(), 100) << "changing a read rectangle must not move the window";

  window->Bounds(RealRect(10.5, 20, 30, 500));
  EXPECT_EQ(window->Bounds(), RealRect(10.5, 20, 64, 500));
  window->Bounds(RealRect(0, 0, 10, 10));
  EXPECT_EQ(window->Bounds(), RealRect(0, 0, 64, 64));
  EXPECT_EQ(window->Width(), 64);
  EXPECT_EQ(window->Height(), 64);
}

// Width and Height read as int, so sizes of 1e12 and 1e300 are expected to read as INT_MAX, with
// or without a native window.
TEST(WindowFramework, ASizeBeyondTheIntRangeReadsAsTheRangesEnd) {
  auto window = framework::NewWindow<PlainWindow>();
  window->Bounds(RealRect(0, 0, 1e12, 1e300));
  EXPECT_EQ(window->Width(), INT_MAX);
  EXPECT_EQ(window->Height(), INT_MAX);

  PlainWindow unshown;  // no native side: the size is kept by the framework itself
  unshown.Bounds(RealRect(0, 0, 1e12, 1e300));
  EXPECT_EQ(unshown.Width(), INT_MAX);
  EXPECT_EQ(unshown.Height(), INT_MAX);
}

// A frame set before construction is kept by the framework, already raised to the minimum height.
// Show then makes the single native window at that frame.
TEST(WindowFramework, AFrameSetBeforeTheNativeWindowExistsIsKept) {
  PlainWindow window;  // not constructed: no native side yet
  window.Bounds(RealRect(40, 50, 200, 20));
  EXPECT_EQ(window.Bounds(), RealRect(40, 50, 200, 64));
  EXPECT_EQ(HeadlessWindowService().All().size(), 0u);

  window.Show();
  ASSERT_EQ(HeadlessWindowService().All().size(), 1u);
  EXPECT_EQ(HeadlessWindowService().All()[0]->Frame().left, 40);
  EXPECT_EQ(window.Bounds(), RealRect(40, 50, 200, 64));
}

// Each new window goes to the front; Show on a window that is already open brings it forward and
// reuses its native window.
TEST(WindowFramework, ShowBringsAnOpenWindowToTheFront) {
  auto first = framework::NewWindow<RecordingWindow>();
  auto second = framework::NewWindow<PlainWindow>();
  EXPECT_TRUE(second->IsFrontmost());
  EXPECT_FALSE(first->IsFrontmost());

  first->Show();
  EXPECT_TRUE(first->IsFrontmost());
  EXPECT_FALSE(second->IsFrontmost());
  EXPECT_EQ(HeadlessWindowService().All().size(), 2u) << "Show must not make a second native window";
}

// After Close, further Show and Close calls do nothing: the native show count stays 1 and a press
// is refused without running the Action. Destroying the framework window is then expected to mark
// the native one released.
TEST(WindowFramework, CloseIsFinal) {
  auto window = framework::NewWindow<RecordingWindow>();
  headless::HeadlessWindow* native = HeadlessWindowService().Find("Recording");
  window->Close();
  EXPECT_TRUE(window->IsClosed());
  EXPECT_TRUE(native->Closed());
  EXPECT_FALSE(window->IsFrontmost());

  window->Show();
  window->Close();
  EXPECT_FALSE(native->Visible()) << "a closed window is not shown again";
  EXPECT_EQ(native->ShowCount(), 1);
  EXPECT_FALSE(native->Press("OK"));
  EXPECT_EQ(window->pressed, 0);

  window.reset();
  EXPECT_TRUE(native->Released());
}

// A missing name gives nullptr rather than throwing, while an index outside 0 to 4 throws. A
// duplicate name throws and adds no control, so the count stays 5.
TEST(WindowFramework, ControlsAreRegisteredByNameOnce) {
  auto window = framework::NewWindow<RecordingWindow>();
  EXPECT_NE(dynamic_cast<PopupMenu*>(window->ControlNamed("Rows")), nullptr);
  EXPECT_EQ(window->ControlNamed("Missing"), nullptr);
  EXPECT_EQ(window->ControlAt(0).Name(), "OK");
  EXPECT_THROW(window->ControlAt(5), framework::OutOfBoundsException);
  EXPECT_THROW(window->ControlAt(-1), framework::OutOfBoundsException);
  EXPECT_THROW(window->NewControl<CheckBox>("Box"), framework::RuntimeException);
  EXPECT_EQ(window->ControlCount(), 5);
}

// Tick, ChooseRow and Press act as the user would, return whether the action took, and update the
// framework control; row 2 of a, b, c is c.
TEST(WindowFramework, WhatTheUserDoesReachesTheControls) {
  auto window = framework::NewWindow<RecordingWindow>();
  headless::HeadlessWindow* native = HeadlessWindowService().Find("Recording");
  auto& box = dynamic_cast<CheckBox&>(*window->ControlNamed("Box"));
  auto& rows = dynamic_cast<PopupMenu&>(*window->ControlNamed("Rows"));

  EXPECT_TRUE(native->Tick("Box", true));
  EXPECT_TRUE(box.Value());
  EXPECT_TRUE(native->ChooseRow("Rows", 2));
  EXPECT_EQ(rows.ListIndex(), 2);
  EXPECT_EQ(rows.Text(), "c");
  EXPECT_TRUE(native->Press("OK"));
  EXPECT_EQ(window->pressed, 1);

  // What the user cannot do does nothing.
  EXPECT_FALSE(native->ChooseRow("Rows", 3));
  // Each action is refused on a control of the wrong kind, on an unknown name or on a disabled
  // button, and a refused ChooseRow leaves row 2 selected.
  EXPECT_FALSE(native->Tick("Rows", true));
  EXPECT_FALSE(native->Press("Box"));
  EXPECT_FALSE(native->Press("Nothing"));
  dynamic_cast<PushButton&>(*window->ControlNamed("OK")).Enabled(false);
  EXPECT_FALSE(native->Press("OK"));
  dynamic_cast<PushButton&>(*window->ControlNamed("OK")).Push();
  EXPECT_EQ(window->pressed, 1) << "a disabled button raises no Action";
  EXPECT_EQ(rows.ListIndex(), 2);
}

// Return is refused until a button is made default. Escape stays refused because no button has
// Cancel set, so only one press is counted.
TEST(WindowFramework, ReturnAndEscapePressTheDefaultAndCancelButtons) {
  auto window = framework::NewWindow<RecordingWindow>();
  headless::HeadlessWindow* native = HeadlessWindowService().Find("Recording");
  EXPECT_FALSE(native->PressReturn()) << "no default button yet";
  dynamic_cast<PushButton&>(*window->ControlNamed("OK")).Default(true);
  EXPECT_TRUE(native->PressReturn());
  EXPECT_FALSE(native->PressEscape());
  EXPECT_EQ(window->pressed, 1);
}

// A close request is refused while HasCloseButton is false; switching it on after the window is
// open takes effect at once.
TEST(WindowFramework, ACloseRequestClosesOnlyAWindowWithACloseButton) {
  auto fixed = framework::NewWindow<RecordingWindow>();
  headless::HeadlessWindow* native = HeadlessWindowService().Find("Recording");
  EXPECT_FALSE(native->RequestClose());
  EXPECT_FALSE(fixed->IsClosed());
  EXPECT_TRUE(native->Visible());

  fixed->HasCloseButton(true);
  EXPECT_TRUE(native->RequestClose());
  EXPECT_TRUE(fixed->IsClosed());
  EXPECT_TRUE(native->Closed());
}

// The Action closes the window from inside Press, which still reports success. The caption set
// afterwards must not reach the native control, which keeps OK.
TEST(WindowFramework, AnActionMayCloseItsOwnWindow) {
  auto window = framework::NewWindow<RecordingWindow>();
  auto& ok = dynamic_cast<PushButton&>(*window->ControlNamed("OK"));
  ok.BindAction([&](PushButton& pressed) {
    pressed.Window()->Close();
    pressed.Caption("after close");  // the control lives on; nothing is shown any more
  });
  EXPECT_TRUE(HeadlessWindowService().Find("Recording")->Press("OK"));
  EXPECT_TRUE(window->IsClosed());
  EXPECT_EQ(HeadlessWindowService().All()[0]->Control("OK")->caption, "OK");
}

// A button with no window has a null Window(), and Push still runs its Action.
TEST(WindowFramework, AButtonOutsideAWindowStillPushes) {
  PushButton button;
  int pressed = 0;
  button.BindAction([&](PushButton& b) {
    EXPECT_EQ(b.Window(), nullptr);
    ++pressed;
  });
  button.Push();
  button.Caption("changed");  // no window to tell
  EXPECT_EQ(pressed, 1);
}

// Unlike Close, hiding can be undone: a hidden native window refuses user actions, and Show makes
// both sides visible again.
TEST(WindowFramework, HiddenWindowCanBeShownAgain) {
  auto window = framework::NewWindow<PlainWindow>();
  headless::HeadlessWindow* native = HeadlessWindowService().All()[0].get();
  window->Visible(false);
  EXPECT_FALSE(native->Visible());
  EXPECT_FALSE(native->Tick("anything", true));
  window->Show();
  EXPECT_TRUE(native->Visible());
  EXPECT_TRUE(window->Visible());
}

}  // namespace
}  // namespace nolv::testing
