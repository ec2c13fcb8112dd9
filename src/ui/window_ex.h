#pragma once
// Window routines: which screen shows a window, keeping a window inside its screen's available area,
// setting a window's frame, and turning off the system's automatic window tabbing. No state.

#include <memory>

#include "platform/framework/screen.h"
#include "platform/framework/window.h"

namespace nolv::WindowEx {

// The screen that shows `w`: its position in NSScreen's `screens` list; screen 0 when the window's
// screen is in no entry of the list, or it has none. nullptr only when even screen 0 does not exist.
// Raises framework::NilObjectException for a nil window.
std::unique_ptr<class framework::Screen> GetWindowScreen(framework::Window* w);

// Moves and, if need be, shrinks `w` so that it lies inside the available area of its screen; see
// window_ex.cpp for the four edge steps. Raises framework::NilObjectException for a nil window.
void AdjustWindow(framework::Window* w);

// Sets the frame of `w` through the framework's integer Rect; Window::Bounds raises the size to the
// window's minimum.
void SetWindowBounds(framework::Window* w, int left, int top, int width, int height);

// Forbids automatic window tabbing application-wide, where the system knows it; elsewhere does nothing.
void DisableAutoTabbing();

}  // namespace nolv::WindowEx
