#include "platform/qt/qt_windows.h"

#include "platform/framework/exceptions.h"

namespace nolv::qt {

std::unique_ptr<platform::WindowPeer> QtWindows::CreateWindowPeer(platform::WindowPeerClient&,
                                                                  const platform::WindowModel&) {
  throw framework::RuntimeException("Windows are not available yet.");
}

}  // namespace nolv::qt
