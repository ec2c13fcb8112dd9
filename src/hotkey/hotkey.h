#pragma once
// Hotkey: the one global hotkey, registered from the live settings in App, and what a press does:
// dim display 0, normalise the clipboard's plain text and write it back (or, with warnings on and
// special characters in it, show an alert and leave the clipboard alone), bring display 0 back.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hotkey/hotkey_item.h"

namespace nolv::Hotkey {

// The identifier of the registered hotkey; run acts only for it.
inline constexpr std::int64_t kHotkeyID = 100;

// The registered item, or nothing. Emptying it releases the item, which ends its registration.
extern std::vector<std::shared_ptr<item>> items;

// Registers the hotkey from App().FKey and App().Modifiers, read now. The previous registration ends
// before the new one is made, so exactly one is left. A name that is no function key (Fkey gives
// 0) registers nothing, leaves items empty and says so on stderr. What the registration raises
// propagates, with items then empty.
void activate();
// Ends the registration, if any.
void deactivate();

// The macOS virtual key code of a function-key name "F1" to "F20", spelled exactly so; 0 for any
// other text.
int Fkey(std::string_view name);
// The sum (not the bitwise or) of the Carbon masks of the names: "command" 256, "shift" 512,
// "option" 2048, "control" 4096, any other text 0. A null list gives 0.
std::int64_t Modifiers(const std::vector<std::string>* names);
std::int64_t Modifiers(const std::vector<std::string>& names);

// Fade display 0 towards black: to 850 of 1000, and back to 1000, over 80 ticks each. Raise
// framework::NilObjectException when there is no display 0.
void FadeGammaDown();
void FadeGammaUP();

// The clipboard action of one press, for the given hotkey identifier (nothing happens unless it is
// kHotkeyID). Reads the clipboard's plain text (text that is not valid UTF-8 counts as none, and an
// empty clipboard ends the action), brings it to safe NFC, then with warnings on tests the seven
// kinds and shows the alert when any is found, leaving the clipboard untouched; otherwise replaces
// the clipboard by one plain-text item holding the normalised text. When the clipboard refuses the
// new text, its previous contents are put back and framework::IOException is raised.
void run(std::int64_t identifier);

// The warning alert: one line per kind whose flag is set, in the kinds' order, under the message
// "Warning from Nolv" (localised); waits until the user presses OK.
void ShowAlert(bool combining, bool emojiModifier, bool regionalIndicator, bool privateUse,
               bool radical, bool compatibilityIdeograph, bool verticalPunctuation);

// Brings the application to the front, ignoring other applications.
void BringFrontmostMe();

}  // namespace nolv::Hotkey
