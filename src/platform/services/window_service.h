#pragma once
// Window peers: the native side of framework Windows and their controls. (Shaped with the settings
// window's needs; the framework Window owns its peer and creates it on demand.)
#include <memory>

namespace nolv::framework {
class Window;
}

namespace nolv::platform {

class WindowPeer;

class WindowService {
 public:
  virtual ~WindowService() = default;
  // Creates the native side of `window`, which outlives its peer. Never nullptr.
  virtual std::unique_ptr<WindowPeer> CreateWindowPeer(framework::Window& window) = 0;
};

}  // namespace nolv::platform
