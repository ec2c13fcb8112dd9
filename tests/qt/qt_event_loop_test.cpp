#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "platform/framework/exceptions.h"
#include "platform/framework/runtime.h"
#include "qt_test_support.h"

namespace nolv::qt {
namespace {

using namespace std::chrono_literals;

class QtEventLoopTest : public testing::QtBackendTest {
 protected:
  QtEventLoop& loop() { return backend().Loop(); }
};

TEST_F(QtEventLoopTest, OpenRunsInsideTheLoopAndPostedTasksRunAfterTheCurrentEvent) {
  std::vector<std::string> order;
  const int status = loop().Run([&] {
    order.push_back("open");
    loop().Post([&] {
      order.push_back("first");
      loop().Post([&] {
        order.push_back("third");
        loop().Quit(7);
      });
    });
    loop().Post([&] { order.push_back("second"); });
    order.push_back("open ends");
  });
  EXPECT_EQ(status, 7);
  EXPECT_EQ(order, (std::vector<std::string>{"open", "open ends", "first", "second", "third"}));
}

TEST_F(QtEventLoopTest, ExceptionsOfHandlersAreReportedAndTheLoopGoesOn) {
  bool after = false;
  ::testing::internal::CaptureStderr();
  const int status = loop().Run([&] {
    loop().Post([] { throw framework::NilObjectException("nobody home"); });
    loop().Post([] { throw std::runtime_error("plain failure"); });
    loop().Post([&] {
      after = true;
      loop().Quit(0);
    });
    throw framework::IOException("open failed");
  });
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(after);
  EXPECT_NE(err.find("IOException: open failed"), std::string::npos) << err;
  EXPECT_NE(err.find("NilObjectException: nobody home"), std::string::npos) << err;
  EXPECT_NE(err.find("plain failure"), std::string::npos) << err;
}

TEST_F(QtEventLoopTest, QuitDuringANestedLoopEndsRun) {
  const int status = loop().Run([&] {
    QTimer::singleShot(20, [&] { loop().Quit(3); });
    QEventLoop nested;  // as a modal dialog runs one
    nested.exec();
  });
  EXPECT_EQ(status, 3);
}

TEST_F(QtEventLoopTest, ClosedStartGateEndsRunWithoutOpen) {
  bool opened = false;
  loop().SetStartGate([] { return false; });
  EXPECT_EQ(loop().Run([&] { opened = true; }), 0);
  EXPECT_FALSE(opened);
}

TEST_F(QtEventLoopTest, TerminationSignalEndsThePressAndQuitsWithTheDisplayRestored) {
  auto& gamma = backend().Gamma();
  if (!gamma.HasRamps()) GTEST_SKIP() << "no gamma ramps";
  const auto before = testing::SetGammaRamps();
  bool dimmedDuringPress = false;
  bool pressWentOn = false;
  ::testing::internal::CaptureStderr();
  const int status = loop().Run([&] {
    // A press: fade down, then a signal arrives while the display is dimmed and a dialog's nested
    // loop runs.
    gamma.FadeTo(0, 850, {}, 2);
    dimmedDuringPress = gamma.ReadRamps() != before;
    raise(SIGTERM);
    QEventLoop nested;
    QTimer::singleShot(5000, &nested, &QEventLoop::quit);
    nested.exec();
    // The press's next step ends it, without a report.
    gamma.FadeTo(0, 850, {}, 2);
    pressWentOn = true;
  });
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(dimmedDuringPress);
  EXPECT_FALSE(pressWentOn);
  EXPECT_EQ(err.find("unhandled"), std::string::npos) << err;
  EXPECT_EQ(status, 128 + SIGTERM);
  EXPECT_EQ(gamma.ReadRamps(), before);
  // Every later step of a press is refused the same way: the clipboard keeps its owner, no alert.
  auto& pasteboard = backend().Pasteboard();
  EXPECT_THROW(pasteboard.Items(), framework::EventInterrupted);
  EXPECT_THROW(pasteboard.ClearContents(), framework::EventInterrupted);
  EXPECT_THROW(pasteboard.WriteItems({platform::PasteboardItemData{{{platform::kPlainTextType, "x"}}}}),
               framework::EventInterrupted);
  EXPECT_THROW(backend().Dialogs().ShowMessageDialog({}), framework::EventInterrupted);
  EXPECT_THROW(backend().Dialogs().ShowMessageBox("x"), framework::EventInterrupted);
}

TEST_F(QtEventLoopTest, PostOnAFreshLoopRunsOnTheExistingApplication) {
  QtEventLoop fresh;
  // The test program's QApplication exists: the task runs on it as an event.
  int ran = 0;
  fresh.Post([&] { ++ran; });
  EXPECT_EQ(ran, 0) << "not at once, after the current event";
  EXPECT_TRUE(testing::PumpUntil([&] { return ran > 0; }, 2s));
  EXPECT_EQ(ran, 1);
}

// Without any QApplication there is no loop to take the task. The test runs in a freshly started
// copy of the test program (the "threadsafe" death-test style), where no test has made one yet.
TEST(QtEventLoopDeathTest, PostBeforeInitializeIsAnError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (QCoreApplication::instance() != nullptr) std::_Exit(2);
        QtEventLoop fresh;
        try {
          fresh.Post([] { std::_Exit(4); });
        } catch (const framework::RuntimeException& e) {
          std::fputs(e.Message.c_str(), stderr);
          std::_Exit(3);
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(3), "Events can be posted only after Initialize\\.");
}

}  // namespace
}  // namespace nolv::qt
