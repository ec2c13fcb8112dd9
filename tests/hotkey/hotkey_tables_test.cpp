/*
 * Checks the two lookups in Hotkey. Fkey maps exact function-key names to macOS key codes and
 * gives 0 for anything else. Modifiers adds up the Carbon masks of the names it knows, whether the
 * list comes by reference or by pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkey/hotkey.h"

namespace nolv::testing {
namespace {

struct FkeyCase {
  const char* name;
  int keyCode;
};

TEST(HotkeyFkey, FunctionKeyNamesGiveTheirMacKeyCodes) {
  const FkeyCase cases[] = {
      {"F1", 122},  {"F2", 120},  {"F3", 99},   {"F4", 118},  {"F5", 96},   {"F6", 97},
      {"F7", 98},   {"F8", 100},  {"F9", 101},  {"F10", 109}, {"F11", 103}, {"F12", 111},
      {"F13", 105}, {"F14", 107}, {"F15", 113}, {"F16", 106}, {"F17", 64},  {"F18", 79},
      {"F19", 80},  {"F20", 90},
  };
  // Covers F1 to F20, the whole range the start-up message names; the codes are not in order, so
  // each one is listed.
  for (const auto& c : cases) EXPECT_EQ(Hotkey::Fkey(c.name), c.keyCode) << c.name;
}

TEST(HotkeyFkey, AnyOtherTextGivesKeyCodeZero) {
  // Names compare exactly: what the settings window writes is always spelled as above.
  for (const char* name : {"", "F0", "F21", "F014", "f14", " F14", "F14 ", "F", "14", "F1x", "Esc"}) {
    EXPECT_EQ(Hotkey::Fkey(name), 0) << '"' << name << '"';
  }
}

struct ModifiersCase {
  std::vector<std::string> names;
  int mask;
};

// Worked sums: shift and command give 512 + 256 = 768, and all four give 256 + 512 + 2048 + 4096 =
// 6912. Names with a different case, a different spelling or blanks add nothing.
TEST(HotkeyModifiers, MaskIsTheSumOfTheNamesCarbonMasks) {
  const ModifiersCase cases[] = {
      {{"command"}, 256},
      {{"shift"}, 512},
      {{"option"}, 2048},
      {{"control"}, 4096},
      {{"shift", "command"}, 768},
      {{"command", "shift"}, 768},
      {{"command", "shift", "option", "control"}, 6912},
      {{"control", "option", "shift", "command"}, 6912},
      // An arithmetic sum: a repeated name counts twice, so "command" twice equals "shift".
      {{"command", "command"}, 512},
      {{"command", "bogus", "Command", "", "shift"}, 768},
      {{}, 0},
      {{""}, 0},
      {{"COMMAND", "cmd", " command"}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hotkey::Modifiers(c.names), c.mask) << ::testing::PrintToString(c.names);
    // The pointer overload must agree with the reference overload on every case.
    EXPECT_EQ(Hotkey::Modifiers(&c.names), c.mask) << ::testing::PrintToString(c.names);
  }
}

TEST(HotkeyModifiers, NullListGivesZero) { EXPECT_EQ(Hotkey::Modifiers(nullptr), 0); }

TEST(HotkeyModifiers, LongListsDoNotOverflow) {
  // A hand-edited preferences file may repeat a name many times.
  const std::vector<std::string> names(1'000'000, "control");
  // 1,000,000 × 4096 = 4,096,000,000 is past the largest 32-bit int (about 2.147e9), so the sum
  // must be held in a wider type.
  EXPECT_EQ(Hotkey::Modifiers(names), 4'096'000'000LL);
}

}  // namespace
}  // namespace nolv::testing
