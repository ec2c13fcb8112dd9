/*
 * Creates Qt window peers and keeps a registry of the live ones, so that a widget can be traced
 * back to the peer of its window. Each peer is made as a QtTrackedWindowPeer, which adds itself to
 * the registry when built and removes itself when destroyed, so the registry holds peers in
 * creation order. PeerOf compares a widget's top-level window with the window of each open peer.
 */
#include "platform/qt/qt_windows.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>

#include "platform/framework/exceptions.h"
#include "platform/qt/qt_window_peer.h"

namespace nolv::qt {

// A peer that leaves the registry when the framework destroys it.
class QtTrackedWindowPeer : public QtWindowPeer {
 public:
  QtTrackedWindowPeer(QtWindows& windows, platform::EventLoop& loop, QtScreens& screens,
                      QtMenus& menus, platform::WindowPeerClient& client,
                      const platform::WindowModel& model)
      : QtWindowPeer(loop, screens, menus, client, model), windows_(windows) {
    // The base peer is fully built by now, so the registry never holds a half-made peer.
    windows_.peers_.push_back(this);
  }
  ~QtTrackedWindowPeer() override { windows_.Forget(this); }

 private:
  QtWindows& windows_;
};

std::unique_ptr<platform::WindowPeer> QtWindows::CreateWindowPeer(platform::WindowPeerClient& client,
                                                                  const platform::WindowModel& model) {
  // Without a QCoreApplication no widget can be made, so creation fails with an exception instead.
  if (QCoreApplication::instance() == nullptr) {
    throw framework::RuntimeException("Windows can be made only once the application runs.");
  }
  return std::make_unique<QtTrackedWindowPeer>(*this, loop_, screens_, menus_, client, model);
}

QtWindowPeer* QtWindows::PeerOf(const QWidget* widget) const {
  if (widget == nullptr) return nullptr;
  // Any widget, nested or top-level, is matched through its top-level window.
  const QWidget* window = widget->window();
  for (QtWindowPeer* peer : peers_) {
    // Closed peers are skipped even though their window may still await deletion.
    if (!peer->IsClosed() && peer->Widget() == window) return peer;
  }
  return nullptr;
}

void QtWindows::Forget(QtWindowPeer* peer) { std::erase(peers_, peer); }

}  // namespace nolv::qt
