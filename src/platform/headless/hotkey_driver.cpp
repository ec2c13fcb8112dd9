/*
 * Test helpers that reach the current headless backend's services. PressHotkey posts the
 * key-downs, then runs the loop until idle so the handlers have run before it answers how many
 * were posted.
 */
#include "platform/headless/hotkey_driver.h"

#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_event_loop.h"
#include "platform/headless/headless_gamma.h"
#include "platform/headless/headless_hotkeys.h"
#include "platform/headless/headless_pasteboard.h"

namespace nolv::headless {

int PressHotkey(int keyCode, int modifiers) {
  const int received = Hotkeys().Press(keyCode, modifiers);
  Current().LoopControl().RunUntilIdle();
  return received;
}

HeadlessHotkeys& Hotkeys() { return Current().HotkeysControl(); }
HeadlessPasteboard& Pasteboard() { return Current().PasteboardControl(); }
HeadlessGamma& Gamma() { return Current().GammaControl(); }

}  // namespace nolv::headless
