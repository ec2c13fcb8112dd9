/*
 * Reports whether either Super key is down by scanning the server's 256-bit key state for every
 * keycode bearing a Super keysym.
 */
#include "platform/qt/x11_keyboard.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "platform/qt/x11_display.h"
#include "platform/qt/x11_keymap.h"

namespace nolv::qt {

bool X11Keyboard::CommandKeyDown() {
  X11Display* display = QtX11Display();
  if (display == nullptr) return false;
  char keys[32] = {};
  XQueryKeymap(display, keys);
  for (unsigned long keysym : {XK_Super_L, XK_Super_R}) {
    for (int code : KeycodesForKeysym(display, keysym)) {
      // Keycode 133 is bit 5 of byte 16.
      if (code >= 0 && code < 256 && (keys[code / 8] & (1 << (code % 8))) != 0) return true;
    }
  }
  return false;
}

}  // namespace nolv::qt
