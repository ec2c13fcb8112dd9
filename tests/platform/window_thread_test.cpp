// Windows, their controls and the framework's dialogs belong to the main thread: every member, called
// from any other thread, raises ThreadAccessingUIException naming itself and changes nothing, neither
// in the framework's objects nor in the native window; on the main thread the same calls raise
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/check_box.h"
#include "platform/framework/label.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/message_dialog.h"
#include "platform/framework/msgbox.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/push_button.h"
#include "platform/framework/real_rect.h"
#include "platform/framework/window.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_dialogs.h"
#include "platform/window_fixture.h"
#include "support/ui_thread.h"

namespace nolv::testing {
namespace {

using framework::CheckBox;
using framework::Label;
using framework::PopupMenu;
using framework::PushButton;

// Everything an operation could change, read on the main thread.
struct Snapshot {
  // The framework window's own model, as State returns it.
  platform::WindowModel window;
  bool visible, closed;
  // Compared by address, so a MenuBar call that switched bars would show.
  framework::MenuBar* menuBar;
  // Each control's State, in ControlAt order.
  std::vector<platform::ControlModel> controls;
  // The native side.
  platform::WindowModel nativeWindow;
  std::vector<platform::ControlModel> nativeControls;
  // Counts native shows, so a Show or Visible call that got through would raise it.
  int nativeShows;
  // The number of frames sent to the native window, so a Width, Height or Bounds call that reached
  // it would raise it.
  std::size_t nativeFrames;
  bool nativeClosed;
  cocoa::NSMenu* nativeMenuBar;
  // How many dialogs the headless dialog service has shown, so ShowModal or MsgBox off the main
  // thread must leave it unchanged.
  std::size_t dialogs;

  // The defaulted comparison goes member by member in declaration order, so every member type
  // needs its own equality operator.
  bool operator==(const Snapshot&) const = default;
};

// Fills the aggregate in declaration order and leaves controls empty, because their number is
// known only at run time. Call it only on the main thread, since the accessors it uses are among
// those that raise elsewhere.
Snapshot Take(const framework::Window& window, const headless::HeadlessWindow& native) {
  Snapshot s{window.State(), window.Visible(), window.IsClosed(), window.MenuBar(), {},
             native.Model(), native.Controls(), native.ShowCount(), native.FramesSet().size(),
             native.Closed(), native.MenuBar(), headless::Current().DialogsControl().Shown().size()};
  // The loop stays within 0 to ControlCount minus 1, the range outside which ControlAt throws.
  for (int i = 0; i < window.ControlCount(); ++i) s.controls.push_back(window.ControlAt(i).State());
  return s;
}

// Every operation runs twice. Off the main thread each one must raise and leave the snapshot and
// the push count unchanged. On the main thread none may raise, and the setters take effect.
TEST(WindowThreadTest, WindowAndControlMembersRaiseOnlyOffTheMainThread) {
  // Declared before the window, so it is destroyed after the window that is given its address.
  framework::MenuBar bar;
  auto window = framework::NewWindow<PlainWindow>();
  // Hidden first, so that Show and Visible(true) would change something.
  window->Hide();
  // Controls are added here on the main thread, after construction, so that the operations below
  // have real targets.
  auto& button = window->NewControl<PushButton>("Button");
  auto& box = window->NewControl<CheckBox>("Box");
  auto& popup = window->NewControl<PopupMenu>("Popup");
  auto& label = window->NewControl<Label>("Label");
  // Two rows make index 1 a real row; an index outside the rows would select nothing and show no
  // change.
  popup.InitialValue("F1\rF2");
  int pushes = 0;
  // The Action counts pushes, and it must not run for the Push made off the main thread.
  button.BindAction([&pushes](PushButton&) { ++pushes; });
  // Made here on the main thread; only its ShowModal is run from the operations.
  framework::MessageDialog dialog;
  // Found by the title Plain that PlainWindow's Layout sets; it must be looked up before any
  // operation renames the window.
  headless::HeadlessWindow* const native = HeadlessWindowService().Find("Plain");
  ASSERT_NE(native, nullptr);

  // Each setter gives a value other than the current one, so that a change would show.
  const UIOperation operations[] = {
      {"Window.Constructor", [] { PlainWindow other; }},
      {"Window.Constructor", [&] { window->Constructor(); }},
      {"Window.Title", [&] { window->Title(); }},
      {"Window.Title", [&] { window->Title("Other"); }},
      {"Window.MenuBar", [&] { window->MenuBar(); }},
      {"Window.MenuBar", [&] { window->MenuBar(&bar); }},
      {"Window.Width", [&] { window->Width(); }},
      {"Window.Width", [&] { window->Width(500); }},
      {"Window.Height", [&] { window->Height(); }},
      {"Window.Height", [&] { window->Height(500); }},
      {"Window.MinWidth", [&] { window->MinWidth(); }},
      {"Window.MinWidth", [&] { window->MinWidth(100); }},
      {"Window.MinHeight", [&] { window->MinHeight(); }},
      {"Window.MinHeight", [&] { window->MinHeight(100); }},
      {"Window.MinimumWidth", [&] { window->MinimumWidth(); }},
      {"Window.MinimumWidth", [&] { window->MinimumWidth(100); }},
      {"Window.MinimumHeight", [&] { window->MinimumHeight(); }},
      {"Window.MinimumHeight", [&] { window->MinimumHeight(100); }},
      {"Window.MaximumWidth", [&] { window->MaximumWidth(); }},
      {"Window.MaximumWidth", [&] { window->MaximumWidth(1000); }},
      {"Window.MaximumHeight", [&] { window->MaximumHeight(); }},
      {"Window.MaximumHeight", [&] { window->MaximumHeight(1000); }},
      {"Window.Type", [&] { window->Type(); }},
      {"Window.Type", [&] { window->Type(1); }},
      {"Window.HasCloseButton", [&] { window->HasCloseButton(); }},
      {"Window.HasCloseButton", [&] { window->HasCloseButton(false); }},
      {"Window.HasMaximizeButton", [&] { window->HasMaximizeButton(); }},
      {"Window.HasMaximizeButton", [&] { window->HasMaximizeButton(false); }},
      {"Window.HasMinimizeButton", [&] { window->HasMinimizeButton(); }},
      {"Window.HasMinimizeButton", [&] { window->HasMinimizeButton(false); }},
      {"Window.HasFullScreenButton", [&] { window->HasFullScreenButton(); }},
      {"Window.HasFullScreenButton", [&] { window->HasFullScreenButton(true); }},
      {"Window.Resizeable", [&] { window->Resizeable(); }},
      {"Window.Resizeable", [&] { window->Resizeable(true); }},
      {"Window.Composite", [&] { window->Composite(); }},
      {"Window.Composite", [&] { window->Composite(true); }},
      {"Window.MacProcID", [&] { window->MacProcID(); }},
      {"Window.MacProcID", [&] { window->MacProcID(1); }},
      {"Window.FullScreen", [&] { window->FullScreen(); }},
      {"Window.FullScreen", [&] { window->FullScreen(true); }},
      {"Window.DefaultLocation", [&] { window->DefaultLocation(); }},
      {"Window.DefaultLocation", [&] { window->DefaultLocation(2); }},
      {"Window.HasBackgroundColor", [&] { window->HasBackgroundColor(); }},
      {"Window.HasBackgroundColor", [&] { window->HasBackgroundColor(true); }},
      {"Window.BackgroundColor", [&] { window->BackgroundColor(); }},
      {"Window.BackgroundColor", [&] { window->BackgroundColor(0x102030); }},
      {"Window.MenuBarVisible", [&] { window->MenuBarVisible(); }},
      {"Window.MenuBarVisible", [&] { window->MenuBarVisible(false); }},
      {"Window.LiveResize", [&] { window->LiveResize(); }},
      {"Window.LiveResize", [&] { window->LiveResize(false); }},
      {"Window.Visible", [&] { window->Visible(); }},
      {"Window.Visible", [&] { window->Visible(true); }},
      {"Window.Bounds", [&] { window->Bounds(); }},
      {"Window.Bounds", [&] { window->Bounds(framework::RealRect(10, 20, 400, 500)); }},
      {"Window.Handle", [&] { window->Handle(); }},
      {"Window.State", [&] { window->State(); }},
      {"Window.Show", [&] { window->Show(); }},
      {"Window.Hide", [&] { window->Hide(); }},
      {"Window.IsClosed", [&] { window->IsClosed(); }},
      {"Window.IsFrontmost", [&] { window->IsFrontmost(); }},
      {"Window.NewControl", [&] { window->NewControl<Label>("Added"); }},
      {"Window.ControlNamed", [&] { window->ControlNamed("Button"); }},
      {"Window.ControlCount", [&] { window->ControlCount(); }},
      {"Window.ControlAt", [&] { window->ControlAt(0); }},
      {"Window._ControlChanged", [&] { window->_ControlChanged(button); }},

      {"Control.Constructor", [] { PushButton other; }},
      {"Control.Name", [&] { button.Name(); }},
      {"Control.Window", [&] { button.Window(); }},
      {"Control.State", [&] { button.State(); }},
      {"Control.Left", [&] { button.Left(); }},
      {"Control.Left", [&] { button.Left(7); }},
      {"Control.Top", [&] { button.Top(); }},
      {"Control.Top", [&] { button.Top(7); }},
      {"Control.Width", [&] { button.Width(); }},
      {"Control.Width", [&] { button.Width(7); }},
      {"Control.Height", [&] { button.Height(); }},
      {"Control.Height", [&] { button.Height(7); }},
      {"Control.LockLeft", [&] { button.LockLeft(); }},
      {"Control.LockLeft", [&] { button.LockLeft(true); }},
      {"Control.LockTop", [&] { button.LockTop(); }},
      {"Control.LockTop", [&] { button.LockTop(true); }},
      {"Control.LockRight", [&] { button.LockRight(); }},
      {"Control.LockRight", [&] { button.LockRight(true); }},
      {"Control.LockBottom", [&] { button.LockBottom(); }},
      {"Control.LockBottom", [&] { button.LockBottom(true); }},
      {"Control.TabIndex", [&] { button.TabIndex(); }},
      {"Control.TabIndex", [&] { button.TabIndex(7); }},
      {"Control.TabStop", [&] { button.TabStop(); }},
      {"Control.TabStop", [&] { button.TabStop(false); }},
      {"Control.Enabled", [&] { button.Enabled(); }},
      {"Control.Enabled", [&] { button.Enabled(false); }},
      {"Control.Visible", [&] { button.Visible(); }},
      {"Control.Visible", [&] { button.Visible(false); }},
      {"Control.Tooltip", [&] { button.Tooltip(); }},
      {"Control.Tooltip", [&] { button.Tooltip("Tip"); }},
      {"Control.Index", [&] { button.Index(); }},
      {"Control.Index", [&] { button.Index(7); }},
      {"Control.TabPanelIndex", [&] { button.TabPanelIndex(); }},
      {"Control.TabPanelIndex", [&] { button.TabPanelIndex(7); }},
      {"Control.AllowAutoDeactivate", [&] { button.AllowAutoDeactivate(); }},
      {"Control.AllowAutoDeactivate", [&] { button.AllowAutoDeactivate(false); }},
      {"Control.Transparent", [&] { button.Transparent(); }},
      {"Control.Transparent", [&] { button.Transparent(true); }},
      {"Control.InitialParent", [&] { button.InitialParent(); }},
      {"Control.InitialParent", [&] { button.InitialParent("Panel"); }},
      {"Control.FontName", [&] { button.FontName(); }},
      {"Control.FontName", [&] { button.FontName("Mono"); }},
      {"Control.FontSize", [&] { button.FontSize(); }},
      {"Control.FontSize", [&] { button.FontSize(7); }},
      {"Control.FontUnit", [&] { button.FontUnit(); }},
      {"Control.FontUnit", [&] { button.FontUnit(1); }},
      {"Control.Bold", [&] { button.Bold(); }},
      {"Control.Bold", [&] { button.Bold(true); }},
      {"Control.Italic", [&] { button.Italic(); }},
      {"Control.Italic", [&] { button.Italic(true); }},
      {"Control.Underline", [&] { button.Underline(); }},
      {"Control.Underline", [&] { button.Underline(true); }},

      {"PushButton.Caption", [&] { button.Caption(); }},
      {"PushButton.Caption", [&] { button.Caption("Go"); }},
      {"PushButton.Default", [&] { button.Default(); }},
      {"PushButton.Default", [&] { button.Default(true); }},
      {"PushButton.Cancel", [&] { button.Cancel(); }},
      {"PushButton.Cancel", [&] { button.Cancel(true); }},
      {"PushButton.MacButtonStyle", [&] { button.MacButtonStyle(); }},
      {"PushButton.MacButtonStyle", [&] { button.MacButtonStyle(1); }},
      {"PushButton.BindAction", [&] { button.BindAction({}); }},
      {"PushButton.Push", [&] { button.Push(); }},

      {"CheckBox.Caption", [&] { box.Caption(); }},
      {"CheckBox.Caption", [&] { box.Caption("Warn"); }},
      {"CheckBox.Value", [&] { box.Value(); }},
      {"CheckBox.Value", [&] { box.Value(true); }},
      {"CheckBox.VisualState", [&] { box.VisualState(); }},
      {"CheckBox.VisualState", [&] { box.VisualState(CheckBox::Indeterminate); }},
      {"CheckBox.DataSource", [&] { box.DataSource(); }},
      {"CheckBox.DataSource", [&] { box.DataSource("Source"); }},
      {"CheckBox.DataField", [&] { box.DataField(); }},
      {"CheckBox.DataField", [&] { box.DataField("Field"); }},

      {"PopupMenu.InitialValue", [&] { popup.InitialValue(); }},
      {"PopupMenu.InitialValue", [&] { popup.InitialValue("F3"); }},
      {"PopupMenu.ListIndex", [&] { popup.ListIndex(); }},
      {"PopupMenu.ListIndex", [&] { popup.ListIndex(1); }},
      {"PopupMenu.SelectedRowIndex", [&] { popup.SelectedRowIndex(); }},
      {"PopupMenu.SelectedRowIndex", [&] { popup.SelectedRowIndex(1); }},
      {"PopupMenu.ListCount", [&] { popup.ListCount(); }},
      {"PopupMenu.List", [&] { popup.List(0); }},
      {"PopupMenu.Text", [&] { popup.Text(); }},
      {"PopupMenu.AddRow", [&] { popup.AddRow("F3"); }},
      {"PopupMenu.DeleteAllRows", [&] { popup.DeleteAllRows(); }},
      {"PopupMenu.DataSource", [&] { popup.DataSource(); }},
      {"PopupMenu.DataSource", [&] { popup.DataSource("Source"); }},
      {"PopupMenu.DataField", [&] { popup.DataField(); }},
      {"PopupMenu.DataField", [&] { popup.DataField("Field"); }},

      {"Label.Text", [&] { label.Text(); }},
      {"Label.Text", [&] { label.Text("Text"); }},
      {"Label.Multiline", [&] { label.Multiline(); }},
      {"Label.Multiline", [&] { label.Multiline(true); }},
      {"Label.Selectable", [&] { label.Selectable(); }},
      {"Label.Selectable", [&] { label.Selectable(true); }},
      {"Label.TextAlignment", [&] { label.TextAlignment(); }},
      {"Label.TextAlignment", [&] { label.TextAlignment(2); }},
      {"Label.TextColor", [&] { label.TextColor(); }},
      {"Label.TextColor", [&] { label.TextColor(0x102030); }},
      {"Label.DataSource", [&] { label.DataSource(); }},
      {"Label.DataSource", [&] { label.DataSource("Source"); }},
      {"Label.DataField", [&] { label.DataField(); }},
      {"Label.DataField", [&] { label.DataField("Field"); }},

      {"MessageDialog.ShowModal", [&] { dialog.ShowModal(); }},
      {"MsgBox", [] { framework::MsgBox("Hello"); }},

      // Last, since it ends what the window shows on the main thread.
      {"Window.Close", [&] { window->Close(); }},
  };

  // The state against which the run off the main thread is judged.
  const Snapshot before = Take(*window, *native);
  // Each entry's label is the member name that the raised exception is expected to carry.
  ExpectRaiseOffTheMainThread(operations);
  EXPECT_TRUE(Take(*window, *native) == before) << "an operation off the main thread changed something";
  // A Push off the main thread must not have run the Action.
  EXPECT_EQ(pushes, 0);

  // The same list on the main thread: the setters now apply, and Window.Close, kept last, closes
  // the window.
  ExpectRaiseNothingOnTheMainThread(operations);
  // Shows that the setters did reach the snapshot, so the earlier equality proves something.
  EXPECT_FALSE(Take(*window, *native) == before);
  // Set by the Window.Title setter, and nothing later in the list renames the window.
  EXPECT_EQ(window->Title(), "Other");
  // The bar passed to MenuBar is kept by address.
  EXPECT_EQ(window->MenuBar(), &bar);
  EXPECT_TRUE(window->IsClosed());
}

}  // namespace
}  // namespace nolv::testing
