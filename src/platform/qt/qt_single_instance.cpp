#include "platform/qt/qt_single_instance.h"

#include <QLocalSocket>

#include <unistd.h>

namespace nolv::qt {

namespace {
// In Linux's abstract socket namespace: nothing is left behind on disk when a Nolv crashes, and
// binding an address in use fails at once, so two starts at the same moment cannot both win.
constexpr auto kAbstract = QLocalServer::AbstractNamespaceOption;
constexpr int kRequestLimit = 256;
}  // namespace

QString QtSingleInstance::DefaultName() {
  // Tests, and whoever really wants a second Nolv, name another instance.
  if (const QString own = qEnvironmentVariable("NOLV_INSTANCE_NAME"); !own.isEmpty()) return own;
  QString display = qEnvironmentVariable("DISPLAY");
  // ":0" and ":0.0" are the same server; the screen number does not matter for the hotkey.
  if (const int dot = display.lastIndexOf(QLatin1Char('.')); dot > display.lastIndexOf(QLatin1Char(':'))) {
    display.truncate(dot);
  }
  display.replace(QLatin1Char('/'), QLatin1Char('_'));
  return QStringLiteral("nolv-%1-%2").arg(getuid()).arg(display);
}

QtSingleInstance::QtSingleInstance(QString name) : name_(name.isEmpty() ? DefaultName() : std::move(name)) {}

QtSingleInstance::~QtSingleInstance() = default;

bool QtSingleInstance::Listen() {
  if (server_) return true;
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(kAbstract);
  if (!server->listen(name_)) return false;
  QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this, s = server.get()] {
    while (QLocalSocket* socket = s->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        while (socket->canReadLine()) {
          const QString request = QString::fromUtf8(socket->readLine(kRequestLimit)).trimmed();
          if (handler_ && !request.isEmpty()) handler_(request);
        }
        // A peer that sends garbage without line ends is not kept around.
        if (socket->bytesAvailable() > kRequestLimit) socket->abort();
      });
    }
  });
  server_ = std::move(server);
  return true;
}

bool QtSingleInstance::Send(const QString& request) {
  QLocalSocket socket;
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(name_);
  if (!socket.waitForConnected(2000)) return false;
  socket.write(request.toUtf8() + '\n');
  const bool written = socket.waitForBytesWritten(2000);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
  return written;
}

}  // namespace nolv::qt
