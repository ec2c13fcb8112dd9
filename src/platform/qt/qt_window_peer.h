#pragma once
// The native side of a framework Window on Qt: a top-level QWidget with an optional menu bar above
// a content area of the model's size, in which the controls stand at their model geometry.
//
// Frames are the content area's, in screen coordinates; the menu bar sits above it, inside the
// window, as a title bar does.

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

#include "platform/services/window_service.h"

#include <QMenuBar>

namespace nolv::platform {
class EventLoop;
}

namespace nolv::qt {

class QtMenus;
class QtScreens;

class QtWindowPeer : public platform::WindowPeer {
 public:
  QtWindowPeer(platform::EventLoop& loop, QtScreens& screens, QtMenus& menus,
               platform::WindowPeerClient& client, const platform::WindowModel& model);
  ~QtWindowPeer() override;

  void Update(const platform::WindowModel& model) override;
  void UpdateControl(const platform::ControlModel& control) override;
  void SetMenuBar(cocoa::NSMenu* menu) override;
  void SetFrame(const platform::WindowFrame& frame) override;
  platform::WindowFrame Frame() override;
  void Show() override;
  void Hide() override;
  void Close() override;
  int ScreenId() override;
  bool IsFrontmost() override;

  // For responders and tests.
  QWidget* Widget() const { return closed_ ? nullptr : window_; }
  QWidget* Content() const { return closed_ ? nullptr : content_; }
  QWidget* Control(const std::string& name) const;
  const platform::WindowModel& Model() const { return model_; }
  bool IsClosed() const { return closed_; }
  // As the title bar's close button would: the framework decides (an event of the loop).
  void RequestClose();
  void Minimize();
  void ToggleZoom();

 private:
  struct ControlEntry {
    platform::ControlModel model;
    QPointer<QWidget> widget;
  };

  QWidget* MakeControl(const platform::ControlModel& control);
  void ApplyControl(ControlEntry& entry);
  void ApplyTabOrder();
  void PressButtonWithRole(bool defaultRole);
  // Runs `call` on the client as an event of the loop, unless this peer has gone by then.
  void PostToClient(std::function<void(platform::WindowPeerClient&)> call);
  int MenuBarHeight() const;
  // The size limits of the model on the content area and on the window, for a content area of
  // width x height when the window cannot be resized.
  void ApplySizeLimits(int width, int height);

  platform::EventLoop& loop_;
  QtScreens& screens_;
  QtMenus& menus_;
  platform::WindowPeerClient& client_;
  platform::WindowModel model_;
  // Owned by the peer; released (deleteLater) by Close or the destructor, after which every call
  // but Frame returns at once.
  QWidget* window_ = nullptr;
  QWidget* content_ = nullptr;
  QPointer<QMenuBar> menuBar_;
  std::map<std::string, ControlEntry> controls_;
  std::vector<std::string> creationOrder_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  platform::WindowFrame lastFrame_;
  bool closed_ = false;
  bool applying_ = false;  // true while the model is pushed to the widgets: no user events then
};

}  // namespace nolv::qt
