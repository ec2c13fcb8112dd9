/*
 * Checks the keymap helpers that the hotkeys rely on. Two plain tests pin two tables. One maps
 * macOS virtual key codes to keysyms and XKB key names. The other turns Carbon modifier masks into
 * X11 masks, bit by bit. The server tests use Qt's X11 connection. They check that a function key
 * is found by its physical key name as well as by its keysym, and that a map change made with
 * XChangeKeyboardMapping shows up in the next lookup. They also check that NumLock has a modifier
 * bit.
 */
#include <algorithm>

#include "platform/qt/x11_keymap.h"
#include "qt_test_support.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace nolv::qt {
namespace {

using testing::QtBackendTest;

TEST(X11KeymapTest, MacKeyCodesMapToKeysymsAndPhysicalKeys) {
  struct Case {
    int code;
    unsigned long keysym;
    const char* name;
  };
  const Case cases[] = {
      {122, XK_F1, "FK01"},  {120, XK_F2, "FK02"},  {99, XK_F3, "FK03"},   {118, XK_F4, "FK04"},
      {96, XK_F5, "FK05"},   {97, XK_F6, "FK06"},   {98, XK_F7, "FK07"},   {100, XK_F8, "FK08"},
      {101, XK_F9, "FK09"},  {109, XK_F10, "FK10"}, {103, XK_F11, "FK11"}, {111, XK_F12, "FK12"},
      {105, XK_F13, "FK13"}, {107, XK_F14, "FK14"}, {113, XK_F15, "FK15"}, {106, XK_F16, "FK16"},
      {64, XK_F17, "FK17"},  {79, XK_F18, "FK18"},  {80, XK_F19, "FK19"},  {90, XK_F20, "FK20"},
      {0, XK_a, "AC01"},
  };
  for (const Case& c : cases) {
    const auto key = KeyForMacKeyCode(c.code);
    ASSERT_TRUE(key.has_value()) << c.code;
    EXPECT_EQ(key->keysym, c.keysym) << c.code;
    EXPECT_EQ(key->xkbName, c.name) << c.code;
  }
  // Codes outside the table, negative and very large ones included, give no key rather than a
  // default.
  for (int unknown : {-1, 1, 53, 91, 108, 127, 1000}) {
    EXPECT_FALSE(KeyForMacKeyCode(unknown).has_value()) << unknown;
  }
}

TEST(X11KeymapTest, CarbonMasksMapBitByBit) {
  struct Case {
    int carbon;
    unsigned int x11;
  };
  const Case cases[] = {
      {0, 0},
      {256, Mod4Mask},
      {512, ShiftMask},
      {2048, Mod1Mask},
      {4096, ControlMask},
      {768, Mod4Mask | ShiftMask},
      {6912, Mod4Mask | ShiftMask | Mod1Mask | ControlMask},
      // A sum that counted "command" twice is the shift mask, as on the system the codes come from.
      {256 + 256, ShiftMask},
      // Bits that are no modifier are ignored.
      {1 | 128 | 1024 | 8192, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(X11ModifiersForCarbon(c.carbon), c.x11) << c.carbon;
}

// An empty subclass, so these tests run with the fixture's Qt backend and QtX11Display().
class X11KeymapServerTest : public QtBackendTest {};

TEST_F(X11KeymapServerTest, FunctionKeyResolvesToThePhysicalKeyWhateverItsKeysym) {
  X11Display* display = QtX11Display();
  ASSERT_NE(display, nullptr);
  const int fk14 = KeycodeForKeyName(display, "FK14");
  ASSERT_NE(fk14, 0) << "the keyboard map names no <FK14> key";
  // Mac code 107 is F14 in the table above. The <FK14> keycode must be in the result even where
  // the map puts another keysym on that key.
  const auto codes = KeycodesFor(display, *KeyForMacKeyCode(107));
  EXPECT_NE(std::find(codes.begin(), codes.end(), fk14), codes.end());
  // Keys that the map gives the keysym itself are found too.
  const auto f1 = KeycodesFor(display, *KeyForMacKeyCode(122));
  const auto f1Keysym = KeycodesForKeysym(display, XK_F1);
  ASSERT_FALSE(f1Keysym.empty());
  // Every keycode that carries the F1 keysym must also appear in KeycodesFor's result.
  for (int code : f1Keysym) EXPECT_NE(std::find(f1.begin(), f1.end(), code), f1.end());
  // An unknown or empty key name gives 0, and keysym 0 gives an empty list.
  EXPECT_EQ(KeycodeForKeyName(display, "NOPE"), 0);
  EXPECT_EQ(KeycodeForKeyName(display, ""), 0);
  EXPECT_TRUE(KeycodesForKeysym(display, 0).empty());
}

TEST_F(X11KeymapServerTest, KeymapChangesAreSeenAtOnce) {
  X11Display* display = QtX11Display();
  // Put the keysym F14 on a second key, as a user's xmodmap might, then take it away again.
  const int spare = KeycodeForKeyName(display, "FK13");
  ASSERT_NE(spare, 0);
  int perCode = 0;
  // Saves the spare key's keysyms, perCode of them, so that the map is put back before any EXPECT
  // below can report a failure.
  KeySym* saved = XGetKeyboardMapping(display, static_cast<KeyCode>(spare), 1, &perCode);
  ASSERT_NE(saved, nullptr);
  KeySym f14[] = {XK_F14};
  XChangeKeyboardMapping(display, spare, 1, f14, 1);
  XSync(display, False);
  // XSync after each change makes the server apply it before the next lookup, so both lookups see
  // the map as it stands.
  const auto with = KeycodesForKeysym(display, XK_F14);
  XChangeKeyboardMapping(display, spare, perCode, saved, 1);
  XSync(display, False);
  XFree(saved);
  const auto without = KeycodesForKeysym(display, XK_F14);
  EXPECT_NE(std::find(with.begin(), with.end(), spare), with.end());
  EXPECT_EQ(std::find(without.begin(), without.end(), spare), without.end());
}

TEST_F(X11KeymapServerTest, NumLockHasAModifierBit) {
  const unsigned int mask = NumLockMask(QtX11Display());
  EXPECT_NE(mask, 0U);
  // The NumLock bit must not be Shift, Lock or Control. The hotkey grabs add it as a lock variant
  // beside LockMask.
  EXPECT_EQ(mask & (ShiftMask | LockMask | ControlMask), 0U);
}

}  // namespace
}  // namespace nolv::qt
