#include <QLocalSocket>

#include <unistd.h>

#include <string>

#include "platform/qt/qt_single_instance.h"
#include "qt_test_support.h"

namespace nolv::qt {
namespace {

using namespace std::chrono_literals;

class QtSingleInstanceTest : public testing::QtBackendTest {
 protected:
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
  EXPECT_FALSE(second.Listen());
  EXPECT_TRUE(second.Send(QStringLiteral("activate")));
  EXPECT_TRUE(second.Send(QStringLiteral("preferences")));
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
  EXPECT_FALSE(nobody.Send(QStringLiteral("activate")));
}

TEST_F(QtSingleInstanceTest, EndlessGarbageIsCutOff) {
  const QString name = UniqueName();
  QtSingleInstance first(name);
  ASSERT_TRUE(first.Listen());
  QStringList received;
  first.OnRequest([&](const QString& request) { received << request; });
  QLocalSocket socket;
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(name);
  ASSERT_TRUE(socket.waitForConnected(2000));
  socket.write(QByteArray(4096, 'x'));
  socket.flush();
  EXPECT_TRUE(testing::PumpUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 3s));
  EXPECT_TRUE(received.isEmpty());
}

TEST_F(QtSingleInstanceTest, DefaultNameFollowsUserAndDisplay) {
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
  EXPECT_EQ(screenOne, screenZero);
  EXPECT_NE(screenZero, other);
  EXPECT_TRUE(screenZero.contains(QString::number(getuid())));
}

}  // namespace
}  // namespace nolv::qt
