#include "hotkey/hotkey_item.h"

#include "hotkey/hotkey.h"

namespace nolv::Hotkey {

void item::Event_KeyDown() {
  FadeGammaDown();
  try {
    run(hotkeyID);
  } catch (...) {
    // The action's failure is the one to report; a display that cannot be brought back now (it has
    // gone) has nothing left to restore, so a second failure here is dropped.
    try {
      FadeGammaUP();
    } catch (...) {
    }
    throw;
  }
  FadeGammaUP();
}

bool item::IsEventImplemented(std::string_view eventName) const { return eventName == "KeyDown"; }

}  // namespace nolv::Hotkey
