#pragma once
// Global hotkeys on X11: passive key grabs on the root window, key presses read from Qt's native event
// stream.

#include <QAbstractNativeEventFilter>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/services/event_loop.h"
#include "platform/services/hotkey_service.h"

namespace nolv::qt {

class X11Hotkeys : public platform::HotkeyService, public QAbstractNativeEventFilter {
 public:
  explicit X11Hotkeys(platform::EventLoop& loop);
  ~X11Hotkeys() override;

  // Grabs every keycode that presses the key (the named physical key and any key with its keysym)
  // with the modifiers, each also with CapsLock, NumLock and both, so that lock keys never disable
  // the hotkey. A grab held by another client makes the whole registration fail: what was grabbed is
  // released again and the refusal reported on stderr.
  std::unique_ptr<platform::HotkeyRegistration> Register(int keyCode, int modifiers, bool exclusive,
                                                         std::function<void()> onKeyDown) override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  // One grab on the root window: keycode and the full modifier mask, lock variants included.
  using Grab = std::pair<int, unsigned int>;
  // The grabs held now (for tests and diagnostics).
  std::vector<Grab> Grabs() const;
  // Grabs the keys anew for every live registration, from the current keyboard map.
  void Regrab();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace nolv::qt
