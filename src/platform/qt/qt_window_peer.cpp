#include "platform/qt/qt_window_peer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_screens.h"
#include "platform/services/event_loop.h"

namespace nolv::qt {

namespace {
// The title bar's close button and the window manager's close request go to the framework, which
// decides; the widget never closes on its own.
//
// Return, Enter and Escape press the default or the cancel button as in a dialog (Return and Enter
// the focused push button, if one has the focus): only when the focused control leaves the key
// unused, so it travels up to the window. An open pop-up list is a window of its own and keeps
// them; a window-wide shortcut would take them from the list.
class QtWindowWidget : public QWidget {
 public:
  QtWindowWidget(std::function<void()> onCloseRequest, std::function<void(bool)> onButtonKey)
      : QWidget(nullptr, Qt::Window),
        onCloseRequest_(std::move(onCloseRequest)),
        onButtonKey_(std::move(onButtonKey)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (onCloseRequest_) onCloseRequest_();
  }

  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool plain = modifiers == Qt::NoModifier;
    const bool keypad = modifiers == Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return && plain) || (event->key() == Qt::Key_Enter && (plain || keypad))) {
      // A push button leaves Return to its window unless it is the default one; the user who moved
      // the focus onto it means that button, as in a dialog.
      auto* button = qobject_cast<QPushButton*>(focusWidget());
      if (button != nullptr && button->isEnabled()) {
        button->click();
      } else {
        onButtonKey_(true);
      }
    } else if (event->key() == Qt::Key_Escape && plain) {
      onButtonKey_(false);
    } else {
      QWidget::keyPressEvent(event);
    }
  }

 private:
  std::function<void()> onCloseRequest_;
  std::function<void(bool)> onButtonKey_;
};

QColor ToColor(platform::Rgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

QtWindowPeer::QtWindowPeer(platform::EventLoop& loop, QtScreens& screens, QtMenus& menus,
                           platform::WindowPeerClient& client, const platform::WindowModel& model)
    : loop_(loop), screens_(screens), menus_(menus), client_(client), model_(model) {
  window_ = new QtWindowWidget([this] { RequestClose(); },
                                [this](bool defaultRole) { PressButtonWithRole(defaultRole); });
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  content_ = new QWidget(window_);
  layout->addWidget(content_);
  Update(model);
  // Placed before it is first shown, so that Frame is valid from the start: centred on the main
  // screen's available area (the placements over a parent have no parent here).
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  platform::WindowFrame frame;
  frame.width = model.width;
  frame.height = model.height;
  frame.left = area.left() + (area.width() - model.width) / 2;
  frame.top = area.top() + std::max(0, (area.height() - model.height) / 2);
  SetFrame(frame);
}

QtWindowPeer::~QtWindowPeer() {
  *alive_ = false;
  if (!closed_) {
    window_->hide();
    window_->deleteLater();
  }
}

void QtWindowPeer::PostToClient(std::function<void(platform::WindowPeerClient&)> call) {
  std::weak_ptr<bool> alive = alive_;
  platform::WindowPeerClient* client = &client_;
  loop_.Post([alive, client, call = std::move(call)] {
    if (auto token = alive.lock(); token && *token) call(*client);
  });
}

void QtWindowPeer::Update(const platform::WindowModel& model) {
  model_ = model;
  if (closed_) return;
  window_->setWindowTitle(QString::fromStdString(model.title));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (model.hasCloseButton) flags |= Qt::WindowCloseButtonHint;
  if (model.hasMinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (model.hasMaximizeButton && model.resizeable) flags |= Qt::WindowMaximizeButtonHint;
  if (model.type == 3) flags |= Qt::WindowStaysOnTopHint;  // floating
  const bool wasVisible = window_->isVisible();
  if (window_->windowFlags() != flags) {
    window_->setWindowFlags(flags);
    if (wasVisible) window_->show();
  }
  if (model.hasBackgroundColor) {
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, ToColor(model.backgroundColor));
    content_->setPalette(palette);
    content_->setAutoFillBackground(true);
  } else {
    content_->setAutoFillBackground(false);
  }
  if (QMenuBar* bar = menuBar_.data(); bar != nullptr) bar->setVisible(model.menuBarVisible);
  ApplySizeLimits(content_->width(), content_->height());
}

void QtWindowPeer::ApplySizeLimits(int width, int height) {
  if (model_.resizeable) {
    content_->setMinimumSize(model_.minWidth, model_.minHeight);
    content_->setMaximumSize(model_.maxWidth, model_.maxHeight);
    // No limits of the window's own: the layout's minimum (content and menu bar) applies again.
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    content_->setFixedSize(width, height);
    // The layout would give the window a minimum only, and a window manager would let the user drag
    // it larger; the same least and greatest size tells it the window has one size.
    window_->setFixedSize(width, height + MenuBarHeight());
  }
}

void QtWindowPeer::SetMenuBar(cocoa::NSMenu* menu) {
  if (closed_) return;
  QMenuBar* bar = menuBar_.data();
  if (menu == nullptr) {
    if (bar != nullptr) {
      window_->layout()->setMenuBar(nullptr);
      bar->deleteLater();
      menuBar_ = nullptr;
    }
  } else {
    if (bar == nullptr) {
      bar = new QMenuBar(window_);
      // Always inside the window: a desktop's global menu would take it away from the window.
      bar->setNativeMenuBar(false);
      window_->layout()->setMenuBar(bar);
      menuBar_ = bar;
    }
    menus_.FillMenuBar(bar, menu);
    bar->setVisible(model_.menuBarVisible);
  }
  // The content area keeps its place on the screen; the window grows or shrinks above it.
  const platform::WindowFrame frame = lastFrame_;
  SetFrame(frame);
}

int QtWindowPeer::MenuBarHeight() const {
  const QMenuBar* bar = menuBar_.data();
  if (bar == nullptr || !model_.menuBarVisible) return 0;
  return bar->sizeHint().height();
}

void QtWindowPeer::SetFrame(const platform::WindowFrame& frame) {
  if (closed_) return;
  lastFrame_ = frame;
  const int width = static_cast<int>(std::lround(frame.width));
  const int height = static_cast<int>(std::lround(frame.height));
  ApplySizeLimits(width, height);
  if (model_.resizeable) content_->resize(width, height);
  const int menuHeight = MenuBarHeight();
  window_->layout()->activate();
  window_->resize(width, height + menuHeight);
  window_->move(static_cast<int>(std::lround(frame.left)),
                static_cast<int>(std::lround(frame.top)) - menuHeight);
}

platform::WindowFrame QtWindowPeer::Frame() {
  if (closed_) return lastFrame_;
  const QRect outer = window_->geometry();  // the client area, without the window manager's frame
  platform::WindowFrame frame;
  frame.left = outer.left();
  frame.top = outer.top() + MenuBarHeight();
  frame.width = content_->width();
  frame.height = content_->height();
  lastFrame_ = frame;
  return frame;
}

void QtWindowPeer::Show() {
  if (closed_) return;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void QtWindowPeer::Hide() {
  if (!closed_) window_->hide();
}

void QtWindowPeer::Close() {
  if (closed_) return;
  Frame();
  closed_ = true;
  window_->hide();
  window_->deleteLater();
}

int QtWindowPeer::ScreenId() {
  const platform::WindowFrame frame = Frame();
  const QRect rect(static_cast<int>(frame.left), static_cast<int>(frame.top),
                   static_cast<int>(frame.width), static_cast<int>(frame.height));
  QScreen* best = nullptr;
  long long bestArea = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect overlap = screen->geometry().intersected(rect);
    const long long area = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
    if (area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  return best != nullptr ? screens_.IdOf(best) : -1;
}

bool QtWindowPeer::IsFrontmost() {
  return !closed_ && window_->isVisible() && window_->isActiveWindow();
}

void QtWindowPeer::RequestClose() {
  PostToClient([](platform::WindowPeerClient& client) { client.PeerCloseRequested(); });
}

void QtWindowPeer::Minimize() {
  if (!closed_) window_->showMinimized();
}

void QtWindowPeer::ToggleZoom() {
  if (closed_) return;
  if (window_->isMaximized()) {
    window_->showNormal();
  } else {
    window_->showMaximized();
  }
}

}  // namespace nolv::qt
