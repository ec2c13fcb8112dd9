#include "platform/qt/qt_single_instance.h"

#include <QHostAddress>
#include <QLocalSocket>
#include <QSysInfo>

#include <xcb/xcb.h>
#include <unistd.h>

#include <cstdlib>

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
  return QStringLiteral("nolv-%1-%2").arg(getuid()).arg(ServerOfDisplay(qEnvironmentVariable("DISPLAY")));
}

QString QtSingleInstance::ServerOfDisplay(const QString& display) {
  // ":0", ":0.1", "unix:0", "localhost:0" and "tcp/<this host>:0" all reach one server, and one
  // Nolv serves it whatever the spelling; the screen number does not matter for the hotkey.
  char* host = nullptr;
  int number = 0;
  const QByteArray name = display.toLocal8Bit();
  if (name.isEmpty() || xcb_parse_display(name.constData(), &host, &number, nullptr) == 0) {
    QString raw = display;
    return raw.replace(QLatin1Char('/'), QLatin1Char('_'));
  }
  QString server = QString::fromLocal8Bit(host).toLower();
  free(host);
  if (server.startsWith(QLatin1Char('[')) && server.endsWith(QLatin1Char(']'))) {
    server = server.mid(1, server.size() - 2);
  }
  if (server.isEmpty() || server == QLatin1String("unix") || server == QLatin1String("localhost") ||
      QHostAddress(server).isLoopback() ||
      server == QSysInfo::machineHostName().toLower()) {
    server.clear();
  }
  return server + QLatin1Char(':') + QString::number(number);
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
