#pragma once
// One Nolv per user and X display: two would fight over the hotkey. The first to start listens on a
// local socket named after the user and the display; a later start finds it listening, passes it its
// request and ends.

#include <QLocalServer>
#include <QString>

#include <functional>
#include <memory>

namespace nolv::qt {

class QtSingleInstance {
 public:
  // `name` defaults to NOLV_INSTANCE_NAME, else one made of the user id and DISPLAY.
  explicit QtSingleInstance(QString name = {});
  ~QtSingleInstance();

  // Becomes the running instance; false when another one already is.
  bool Listen();
  // Hands `request` ("activate", "preferences") to the running instance; false when none took it.
  bool Send(const QString& request);
  // Runs in the running instance for every request that a later start sends.
  void OnRequest(std::function<void(const QString&)> handler) { handler_ = std::move(handler); }

  const QString& Name() const { return name_; }
  static QString DefaultName();
  // The X server that `display` (a DISPLAY value) names, one spelling for every way of naming it:
  // ":<n>" for this machine's display n, "<host>:<n>" for another machine's.
  static QString ServerOfDisplay(const QString& display);

 private:
  QString name_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void(const QString&)> handler_;
};

}  // namespace nolv::qt
