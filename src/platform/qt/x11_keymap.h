#pragma once
// Translation of the macOS key vocabulary that the hotkey seam speaks into X keys and modifier masks,
// and lookups in the server's current keyboard map.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/x11_display.h"

namespace nolv::qt {

// A key as X knows it: its keysym, and the XKB name of the physical key at the place the macOS key
// code denotes. Both are looked up, because the usual XKB rules give some function keys another keysym
// (the physical F14 key, <FK14>, carries XF86Launch5 and the keysym F14 sits on no key at all).
struct X11KeyIdentity {
  unsigned long keysym = 0;
  std::string xkbName;  // "FK14"; without the angle brackets
  std::string label;    // for messages: "F14"
};

// The key for a macOS virtual key code: F1 to F20, and 0 (the A key). Nothing for other codes.
std::optional<X11KeyIdentity> KeyForMacKeyCode(int keyCode);

// X modifier mask for a sum of Carbon masks: command -> Mod4 (Super), shift -> Shift, option -> Mod1
// (Alt), control -> Control. Bits of other values are ignored.
unsigned int X11ModifiersForCarbon(int carbonModifiers);
// "Super+Shift+" and so on, for messages.
std::string DescribeX11Modifiers(unsigned int mask);

// The modifiers that a hotkey compares; lock modifiers (CapsLock, NumLock) and the rest are ignored.
unsigned int RelevantModifierMask();

// Every keycode whose symbols (any group, any level) include `keysym`, in increasing order.
std::vector<int> KeycodesForKeysym(X11Display* display, unsigned long keysym);
// The keycode of the physical key named `name` by XKB (aliases included); 0 when there is none.
int KeycodeForKeyName(X11Display* display, std::string_view name);
// The keycodes that press `key`: the named physical key and every key carrying its keysym.
std::vector<int> KeycodesFor(X11Display* display, const X11KeyIdentity& key);

// The modifier bit that NumLock sets (Mod2 on common maps).
unsigned int NumLockMask(X11Display* display);

}  // namespace nolv::qt
