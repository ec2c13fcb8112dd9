/*
 * Tests the single-instance lock that runs over a local socket. A QtSingleInstance that listens on
 * a name receives, in order, the requests that later instances send to it. The name is free again
 * once the listener is destroyed. A raw client that writes 4096 bytes of junk is disconnected
 * without any request being delivered. The file also checks how DefaultName and ServerOfDisplay
 * turn the user and the X display string into names. Each test takes a name built from the process
 * id and a counter, so no two instances collide, whether in one test or in parallel test
 * processes.
 */
#include <QLocalSocket>
#include <QSysInfo>

#include <unistd.h>

#include <string>

#include "platform/qt/qt_single_instance.h"
#include "qt_test_support.h"

namespace nolv::qt {
namespace {

using namespace std::chrono_literals;

class QtSingleInstanceTest : public testing::QtBackendTest {
 protected:
  // Example: with pid 1234, successive calls give "nolv-test-instance-1234-1", then "...-2". gtest
  // builds a fresh fixture for each test, so the counter restarts at 1 in every test.
  QString UniqueName() { return QStringLiteral("nolv-test-instance-%1-%2").arg(getpid()).arg(++counter_); }
  int counter_ = 0;
};

TEST_F(QtSingleInstanceTest, SecondStartHandsItsRequestToTheFirst) {
  const QString name = UniqueName();
  QtSingleInstance first(name);
  ASSERT_TRUE(first.Listen());
  QStringList received;
  first.OnRequest([&](const QString& request) { received << request; });

  QtSingleInstance second(name);
  // Listen fails because the first instance holds the name, and that failure is the cue to send
  // requests instead.
  EXPECT_FALSE(second.Listen());
  EXPECT_TRUE(second.Send(QStringLiteral("activate")));
  EXPECT_TRUE(second.Send(QStringLiteral("preferences")));
  // Requests reach the callback only through the first instance's Qt event handling, so events
  // must be pumped before both arrive.
  EXPECT_TRUE(testing::PumpUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(received, (QStringList{"activate", "preferences"}));
}

TEST_F(QtSingleInstanceTest, NameIsFreeAgainWhenTheFirstEnds) {
  const QString name = UniqueName();
  {
    QtSingleInstance first(name);
    ASSERT_TRUE(first.Listen());
  }
  QtSingleInstance next(name);
  EXPECT_TRUE(next.Listen());
  QtSingleInstance nobody(UniqueName());
  // No instance listens on this fresh name, so Send reports failure rather than success.
  EXPECT_FALSE(nobody.Send(QStringLiteral("activate")));
}

TEST_F(QtSingleInstanceTest, EndlessGarbageIsCutOff) {
  const QString name = UniqueName();
  QtSingleInstance first(name);
  ASSERT_TRUE(first.Listen());
  QStringList received;
  first.OnRequest([&](const QString& request) { received << request; });
  QLocalSocket socket;
  // The raw client connects in Linux's abstract socket namespace, where it expects to find the
  // server under the same name.
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(name);
  ASSERT_TRUE(socket.waitForConnected(2000));
  // 4096 bytes of 'x' never form an accepted request; the instance must close the connection
  // within 3 s and deliver nothing.
  socket.write(QByteArray(4096, 'x'));
  socket.flush();
  EXPECT_TRUE(testing::PumpUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 3s));
  EXPECT_TRUE(received.isEmpty());
}

TEST_F(QtSingleInstanceTest, DefaultNameFollowsUserAndDisplay) {
  // Both variables are saved and put back afterwards so later tests see the same environment.
  // NOLV_INSTANCE_NAME is cleared so DefaultName derives from the user and the display.
  const QByteArray saved = qgetenv("NOLV_INSTANCE_NAME");
  const QByteArray display = qgetenv("DISPLAY");
  qunsetenv("NOLV_INSTANCE_NAME");
  qputenv("DISPLAY", ":7.1");
  const QString screenOne = QtSingleInstance::DefaultName();
  qputenv("DISPLAY", ":7");
  const QString screenZero = QtSingleInstance::DefaultName();
  qputenv("DISPLAY", ":8");
  const QString other = QtSingleInstance::DefaultName();
  qputenv("DISPLAY", display);
  qputenv("NOLV_INSTANCE_NAME", saved);
  // ":7.1" and ":7" differ only in the screen number, so they must name one server.
  EXPECT_EQ(screenOne, screenZero);
  EXPECT_NE(screenZero, other);
  EXPECT_TRUE(screenZero.contains(QString::number(getuid())));
}

TEST_F(QtSingleInstanceTest, EverySpellingOfOneServerGivesOneName) {
  const QString here = QSysInfo::machineHostName();
  const QString local = QtSingleInstance::ServerOfDisplay(QStringLiteral(":7"));
  // Transport prefixes, loopback addresses, this host's name in any case, and screen suffixes for
  // display 7 must all map to the same string as ":7".
  for (const QString& spelling :
       {QStringLiteral(":7.0"), QStringLiteral(":7.1"), QStringLiteral("unix:7"), QStringLiteral("unix:7.0"),
        QStringLiteral("localhost:7"), QStringLiteral("127.0.0.1:7.0"), QStringLiteral("[::1]:7"),
        QStringLiteral("tcp/localhost:7"), QStringLiteral("unix/unix:7"), here + QStringLiteral(":7"),
        here.toUpper() + QStringLiteral(":7.0")}) {
    EXPECT_EQ(QtSingleInstance::ServerOfDisplay(spelling), local) << spelling.toStdString();
  }
  // Other displays of this machine, and displays of other machines, are other servers.
  QStringList others{local};
  for (const QString& spelling :
       {QStringLiteral(":8"), QStringLiteral("unix:70"), QStringLiteral("elsewhere.example:7"),
        QStringLiteral("10.1.2.3:7"), QStringLiteral("elsewhere.example:8.0")}) {
    // Each server must differ from the local one and from every one seen before in this list.
    const QString server = QtSingleInstance::ServerOfDisplay(spelling);
    EXPECT_FALSE(others.contains(server)) << spelling.toStdString() << " -> " << server.toStdString();
    others << server;
  }
  // What is no display name at all still names something, and nothing else.
  EXPECT_FALSE(QtSingleInstance::ServerOfDisplay(QStringLiteral("garbage")).isEmpty());
  // A string that is no display name still yields a non-empty name, distinct from the local
  // server's.
  EXPECT_NE(QtSingleInstance::ServerOfDisplay(QStringLiteral("garbage")), local);
}

}  // namespace
}  // namespace nolv::qt
