#pragma once
// Test driving for the hotkey, the pasteboard and display gamma of the installed headless backend,
// as a user meets them: press the combination, then everything the press sets off runs.

namespace nolv::headless {

class HeadlessHotkeys;
class HeadlessPasteboard;
class HeadlessGamma;

// Presses the combination and runs the event loop until it is idle. Answers how many registrations
// received the press (0: the combination is not registered and nothing happened).
int PressHotkey(int keyCode, int modifiers);

HeadlessHotkeys& Hotkeys();
HeadlessPasteboard& Pasteboard();
HeadlessGamma& Gamma();

}  // namespace nolv::headless
