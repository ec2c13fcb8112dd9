#pragma once
// COMPOUND_TEXT, the X11 encoding of older toolkits (Xt, Motif), converted to UTF-8 by Xlib.

#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/x11_display.h"

namespace nolv::qt {

// The UTF-8 of `bytes`; nothing when Xlib cannot convert every character of it (a text with
// characters replaced would be written back over the user's). Elements that COMPOUND_TEXT separates
// by NUL stay separated by NUL.
std::optional<std::string> CompoundTextToUtf8(X11Display* display, std::string_view bytes);

}  // namespace nolv::qt
