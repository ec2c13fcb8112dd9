#include "platform/headless/headless_windows.h"

namespace nolv::headless {

namespace {
class InertWindowPeer : public platform::WindowPeer {
 public:
  explicit InertWindowPeer(const platform::WindowModel& model)
      : frame_{0, 0, static_cast<double>(model.width), static_cast<double>(model.height)} {}
  void Update(const platform::WindowModel&) override {}
  void UpdateControl(const platform::ControlModel&) override {}
  void SetMenuBar(cocoa::NSMenu*) override {}
  void SetFrame(const platform::WindowFrame& frame) override { frame_ = frame; }
  platform::WindowFrame Frame() override { return frame_; }
  void Show() override {}
  void Hide() override {}
  void Close() override {}
  int ScreenId() override { return 1; }
  bool IsFrontmost() override { return false; }

 private:
  platform::WindowFrame frame_;
};
}  // namespace

std::unique_ptr<platform::WindowPeer> HeadlessWindows::CreateWindowPeer(
    platform::WindowPeerClient&, const platform::WindowModel& model) {
  return std::make_unique<InertWindowPeer>(model);
}

}  // namespace nolv::headless
