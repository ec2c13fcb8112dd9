#include "ui/window_ex.h"

#include "platform/cocoa/objc.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/rect.h"
#include "platform/framework/truncate.h"

namespace nolv::WindowEx {

namespace {

void RequireWindow(const framework::Window* w) {
  if (w == nullptr) throw framework::NilObjectException("This item does not exist.");
}

}  // namespace

std::unique_ptr<class framework::Screen> GetWindowScreen(framework::Window* w) {
  RequireWindow(w);
  const cocoa::id screens = cocoa::AsId(cocoa::Send(cocoa::NSClassFromString("NSScreen"), "screens"));
  const cocoa::id screen = cocoa::AsId(cocoa::Send(w->Handle(), "screen"));
  const std::int64_t count = cocoa::AsInt(cocoa::Send(screens, "count"));
  for (std::int64_t i = 0; i < count; ++i) {
    // Screens are compared by identity: the same screen is always the same NSScreen object.
    if (cocoa::AsId(cocoa::Send(screens, "objectAtIndex:", {i})) == screen) {
      return framework::Screen(static_cast<int>(i));
    }
  }
  return framework::Screen(0);
}

void SetWindowBounds(framework::Window* w, int left, int top, int width, int height) {
  RequireWindow(w);
  framework::Rect rect;
  rect.Left(left);
  rect.Top(top);
  rect.Width(width);
  rect.Height(height);
  w->Bounds(rect.Operator_Convert());
}

// The working values are integers; every edge test reads the window's frame afresh, so that it sees
// the frame as the framework set it in the steps before (the minimum size applied). Comparisons are
// strict: an edge lying exactly on the available area's edge counts as inside.
void AdjustWindow(framework::Window* w) {
  RequireWindow(w);
  const std::unique_ptr<class framework::Screen> screen = GetWindowScreen(w);
  if (!screen) return;

  if (w->Resizeable()) {
    if (w->Width() < w->MinWidth()) w->Width(w->MinWidth());
    if (w->Height() < w->MinHeight()) w->Height(w->MinHeight());
  }

  const int AT = screen->AvailableTop;
  const int AL = screen->AvailableLeft;
  const int AW = screen->AvailableWidth;
  const int AH = screen->AvailableHeight;
  const int AR = AL + AW;
  const int AB = AT + AH;

  int L = framework::TruncateToInt(w->Bounds().Left());
  int T = framework::TruncateToInt(w->Bounds().Top());
  int W = framework::TruncateToInt(w->Bounds().Width());
  int H = framework::TruncateToInt(w->Bounds().Height());

  // Top edge above the area: move down; a window taller than the area also takes the area's height.
  if (const framework::RealRect b = w->Bounds(); AT > b.Top()) {
    T = AT;
    if (b.Bottom() > AB) H = AH;
    SetWindowBounds(w, L, T, W, H);
  }
  // Left edge left of the area: move right; a window wider than the area also takes its width.
  if (const framework::RealRect b = w->Bounds(); AL > b.Left()) {
    L = AL;
    if (b.Left() + b.Width() > AR) W = AW;
    SetWindowBounds(w, L, T, W, H);
  }
  // Right edge past the area: move left by the overhang; past the left edge it takes the area's width.
  if (const framework::RealRect b = w->Bounds(); b.Right() > AR) {
    L = framework::TruncateToInt(L - (b.Right() - AR));
    if (L < AL) {
      L = AL;
      W = AW;
    }
    SetWindowBounds(w, L, T, W, H);
  }
  // Bottom edge past the area: move up by the overhang; past the top it takes the area's height.
  if (const framework::RealRect b = w->Bounds(); b.Bottom() > AB) {
    T = framework::TruncateToInt(T - (b.Bottom() - AB));
    if (T < AT) {
      T = AT;
      H = AH;
    }
    SetWindowBounds(w, L, T, W, H);
  }
}

void DisableAutoTabbing() {
  const cocoa::id windowClass = cocoa::NSClassFromString("NSWindow");
  const cocoa::SEL allowTabbing = cocoa::NSSelectorFromString("setAllowsAutomaticWindowTabbing:");
  if (cocoa::AsBool(cocoa::Send(windowClass, "respondsToSelector:", {allowTabbing}))) {
    cocoa::objc_msgSend(windowClass, allowTabbing, {false});
  }
}

}  // namespace nolv::WindowEx
