#pragma once
#include <vector>

#include "platform/services/window_service.h"

class QWidget;

namespace nolv::platform {
class EventLoop;
}

namespace nolv::qt {

class QtMenus;
class QtScreens;
class QtWindowPeer;

class QtWindows : public platform::WindowService {
 public:
  QtWindows(platform::EventLoop& loop, QtScreens& screens, QtMenus& menus)
      : loop_(loop), screens_(screens), menus_(menus) {}

  // Raises framework::RuntimeException before a QApplication exists.
  std::unique_ptr<platform::WindowPeer> CreateWindowPeer(platform::WindowPeerClient& client,
                                                         const platform::WindowModel& model) override;
  // X11 has no automatic window tabbing.
  bool SupportsAutomaticTabbing() override { return false; }
  void SetAllowsAutomaticTabbing(bool) override {}

  // The live peers, oldest first; the peer whose window `widget` belongs to (nullptr: none).
  const std::vector<QtWindowPeer*>& Peers() const { return peers_; }
  QtWindowPeer* PeerOf(const QWidget* widget) const;

 private:
  friend class QtTrackedWindowPeer;
  void Forget(QtWindowPeer* peer);

  platform::EventLoop& loop_;
  QtScreens& screens_;
  QtMenus& menus_;
  std::vector<QtWindowPeer*> peers_;
};

}  // namespace nolv::qt
