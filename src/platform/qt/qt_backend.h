#pragma once
// The real Linux desktop backend: Qt 6 Widgets for the loop, dialogs, menus, windows and clipboard;
// Xlib for the global hotkey and the Super key; XRandR for the display gamma. X11 only.

#include <memory>

#include "platform/backend.h"

namespace nolv::qt {

// A new Qt backend. Nothing touches the display before its event loop's Initialize.
std::unique_ptr<platform::Backend> CreateQtBackend();

}  // namespace nolv::qt
