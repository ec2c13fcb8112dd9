/*
 * Maps the macOS key codes and Carbon modifier masks of the hotkey interface onto X keysyms, XKB
 * key names and modifier bits, and resolves these against the server's current keyboard map.
 * KeycodesFor joins two lookups, the keycodes carrying the keysym and the keycode of the named
 * physical key, so a key is found even when its keysym sits elsewhere. Each lookup fetches its own
 * XKB description and frees it before returning.
 */
#include "platform/qt/x11_keymap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstring>

#include "platform/services/hotkey_service.h"

namespace nolv::qt {

namespace {
// A table row holds the macOS virtual key code, the keysym and XKB key name it maps to, and the
// label for messages.
struct MacKey {
  int code;
  unsigned long keysym;
  const char* xkbName;
  const char* label;
};

// macOS virtual key codes of the function keys and of the A key.
constexpr MacKey kMacKeys[] = {
    {122, XK_F1, "FK01", "F1"},   {120, XK_F2, "FK02", "F2"},   {99, XK_F3, "FK03", "F3"},
    {118, XK_F4, "FK04", "F4"},   {96, XK_F5, "FK05", "F5"},    {97, XK_F6, "FK06", "F6"},
    {98, XK_F7, "FK07", "F7"},    {100, XK_F8, "FK08", "F8"},   {101, XK_F9, "FK09", "F9"},
    {109, XK_F10, "FK10", "F10"}, {103, XK_F11, "FK11", "F11"}, {111, XK_F12, "FK12", "F12"},
    {105, XK_F13, "FK13", "F13"}, {107, XK_F14, "FK14", "F14"}, {113, XK_F15, "FK15", "F15"},
    {106, XK_F16, "FK16", "F16"}, {64, XK_F17, "FK17", "F17"},  {79, XK_F18, "FK18", "F18"},
    {80, XK_F19, "FK19", "F19"},  {90, XK_F20, "FK20", "F20"},  {0, XK_a, "AC01", "A"},
};

// A four-byte XKB key name has no terminating NUL when all four bytes are used, so its length is
// bounded by strnlen.
bool SameKeyName(const char (&stored)[XkbKeyNameLength], std::string_view name) {
  const std::size_t length = strnlen(stored, XkbKeyNameLength);
  return std::string_view(stored, length) == name;
}
}  // namespace

// Linear search of the table; a code in no row, such as 1, gives nothing.
std::optional<X11KeyIdentity> KeyForMacKeyCode(int keyCode) {
  for (const MacKey& key : kMacKeys) {
    if (key.code == keyCode) return X11KeyIdentity{key.keysym, key.xkbName, key.label};
  }
  return std::nullopt;
}

unsigned int X11ModifiersForCarbon(int carbonModifiers) {
  unsigned int mask = 0;
  if ((carbonModifiers & platform::kCarbonCommand) != 0) mask |= Mod4Mask;
  if ((carbonModifiers & platform::kCarbonShift) != 0) mask |= ShiftMask;
  if ((carbonModifiers & platform::kCarbonOption) != 0) mask |= Mod1Mask;
  if ((carbonModifiers & platform::kCarbonControl) != 0) mask |= ControlMask;
  return mask;
}

std::string DescribeX11Modifiers(unsigned int mask) {
  std::string text;
  if ((mask & Mod4Mask) != 0) text += "Super+";
  if ((mask & ShiftMask) != 0) text += "Shift+";
  if ((mask & Mod1Mask) != 0) text += "Alt+";
  if ((mask & ControlMask) != 0) text += "Ctrl+";
  return text;
}

unsigned int RelevantModifierMask() { return ShiftMask | ControlMask | Mod1Mask | Mod4Mask; }

std::vector<int> KeycodesForKeysym(X11Display* display, unsigned long keysym) {
  std::vector<int> codes;
  if (display == nullptr || keysym == 0) return codes;
  // Asked afresh every time: Xlib's own keymap cache goes stale when the map changes.
  XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
  if (xkb == nullptr) return codes;
  // Each keycode is checked over all its groups and levels, stopping at its first match; a keysym
  // on two keys yields both codes, in ascending order.
  for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
    const auto keycode = static_cast<KeyCode>(code);
    const int groups = XkbKeyNumGroups(xkb, keycode);
    bool found = false;
    for (int group = 0; group < groups && !found; ++group) {
      const int width = XkbKeyGroupWidth(xkb, keycode, group);
      for (int level = 0; level < width && !found; ++level) {
        found = XkbKeySymEntry(xkb, keycode, level, group) == keysym;
      }
    }
    if (found) codes.push_back(code);
  }
  XkbFreeKeyboard(xkb, 0, True);
  return codes;
}

int KeycodeForKeyName(X11Display* display, std::string_view name) {
  if (display == nullptr || name.empty()) return 0;
  XkbDescPtr xkb = XkbAllocKeyboard();
  if (xkb == nullptr) return 0;
  int result = 0;
  // When the names cannot be fetched, the result stays 0.
  if (XkbGetNames(display, XkbKeyNamesMask | XkbKeyAliasesMask, xkb) == Success &&
      xkb->names != nullptr) {
    std::string real(name);
    // An alias names the real key it stands for.
    for (int i = 0; i < xkb->names->num_key_aliases && xkb->names->key_aliases != nullptr; ++i) {
      const XkbKeyAliasRec& alias = xkb->names->key_aliases[i];
      if (SameKeyName(alias.alias, name)) {
        real.assign(alias.real, strnlen(alias.real, XkbKeyNameLength));
        break;
      }
    }
    if (xkb->names->keys != nullptr) {
      for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
        // The names array is indexed by keycode, so the lowest code with that name wins.
        if (SameKeyName(xkb->names->keys[code].name, real)) {
          result = code;
          break;
        }
      }
    }
  }
  XkbFreeKeyboard(xkb, 0, True);
  return result;
}

std::vector<int> KeycodesFor(X11Display* display, const X11KeyIdentity& key) {
  std::vector<int> codes = KeycodesForKeysym(display, key.keysym);
  if (const int named = KeycodeForKeyName(display, key.xkbName); named != 0) codes.push_back(named);
  // Sorting and then removing duplicates drops the named keycode when the keysym search already
  // found it: 76 from both lookups gives {76}.
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

unsigned int NumLockMask(X11Display* display) {
  unsigned int mask = 0;
  if (display == nullptr) return Mod2Mask;
  const std::vector<int> numLock = KeycodesForKeysym(display, XK_Num_Lock);
  if (XModifierKeymap* map = XGetModifierMapping(display); map != nullptr) {
    // The map has eight rows (Shift, Lock, Control, Mod1 to Mod5) of max_keypermod keycodes; a row
    // holding a NumLock keycode sets bit 1 << row, so row 4 gives Mod2Mask.
    for (int modifier = 0; modifier < 8; ++modifier) {
      for (int i = 0; i < map->max_keypermod; ++i) {
        const int code = map->modifiermap[modifier * map->max_keypermod + i];
        if (code != 0 && std::find(numLock.begin(), numLock.end(), code) != numLock.end()) {
          mask |= 1U << modifier;
        }
      }
    }
    XFreeModifiermap(map);
  }
  // NumLock bound to no modifier still gives Mod2, so the result is never 0.
  return mask != 0 ? mask : Mod2Mask;
}

}  // namespace nolv::qt
