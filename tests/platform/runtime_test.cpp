/*
 * Tests the framework runtime against the headless backend, reached through headless::Current()
 * and its LoopControl and DialogsControl objects. The event loop must report an exception thrown
 * by a posted task and go on to the next task. With no idle script, Run returns once the queue is
 * empty. Quit sets the status Run returns and drops the tasks still queued. Finalisers, the
 * application object, a message dialog's answer and the choice of backend name are checked as
 * well. Finaliser registrations are process-wide and persist between tests, so a test that
 * registers them must guard against running twice.
 */
#include "platform/framework/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend_choice.h"
#include "platform/framework/application.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/message_dialog.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_event_loop.h"

namespace nolv::testing {
namespace {

TEST(RuntimeTest, AnExceptionInAnEventIsReportedAndTheLoopGoesOn) {
  auto& loop = headless::Current().LoopControl();
  framework::_RunFrameworkInitialization(nullptr);
  std::vector<std::string> ran;
  int status = -1;
  ::testing::internal::CaptureStderr();
  // Each posted task runs even though an earlier one threw, so the loop still ends with status 0.
  status = loop.Run([&] {
    ran.push_back("open");
    loop.Post([&] {
      ran.push_back("failing");
      throw framework::NilObjectException("nothing there");
    });
    loop.Post([&] {
      ran.push_back("after");
      // A value that is not a std::exception must be caught too; its message box is expected to
      // say "unknown exception".
      throw 42;  // not even a std::exception
    });
    loop.Post([&] { ran.push_back("last"); });
  });
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ran, (std::vector<std::string>{"open", "failing", "after", "last"}));
  EXPECT_NE(err.find("NilObjectException: nothing there"), std::string::npos) << err;
  // Each caught exception shows one message box, in the order the tasks ran, so there are exactly
  // two boxes here.
  const auto boxes = headless::Current().DialogsControl().MessageBoxTexts();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("NilObjectException: nothing there"), std::string::npos);
  EXPECT_NE(boxes[1].find("unknown exception"), std::string::npos);
}

TEST(RuntimeTest, WithoutAScriptTheHeadlessLoopEndsWhenIdle) {
  auto& loop = headless::Current().LoopControl();
  int ran = 0;
  // The open block posts a task, and that task posts another one during the run; both run before
  // the idle loop ends, so ran reaches 2.
  EXPECT_EQ(loop.Run([&] {
    loop.Post([&] {
      ++ran;
      loop.Post([&] { ++ran; });
    });
  }),
            0);
  EXPECT_EQ(ran, 2);
  EXPECT_FALSE(loop.Running());
}

TEST(RuntimeTest, QuitEndsTheLoopWithItsStatusAndSkipsTheRest) {
  auto& loop = headless::Current().LoopControl();
  bool skipped = true;
  // The idle script runs once the queue is empty. Quit(3) is queued ahead of the flag setter, so
  // RunUntilIdle stops at the Quit and the second task never runs.
  loop.SetIdleScript([&] {
    loop.Post([&] { loop.Quit(3); });
    loop.Post([&] { skipped = false; });
    loop.RunUntilIdle();
  });
  EXPECT_EQ(loop.Run([] {}), 3);
  EXPECT_TRUE(skipped);
  EXPECT_FALSE(loop.Running());
}

TEST(RuntimeTest, FinalisersRunLatestFirstLateOnesLastEveryTimeAndSurviveAFailingOne) {
  // The finalisers are captureless lambdas, so they reach the local vector through this static
  // pointer. It is cleared afterwards so that later RunFinalizers calls from other tests write
  // nowhere.
  static std::vector<int>* order = nullptr;
  std::vector<int> seen;
  order = &seen;
  // The static initializer registers the finalisers only once per process, because registrations
  // stay in place and run again on every RunFinalizers call.
  static const bool registered = [] {
    framework::AddFinalizer(
        [] {
          if (order) order->push_back(0);
        },
        framework::FinalizerStage::Late);
    framework::AddFinalizer([] {
      if (order) order->push_back(1);
    });
    framework::AddFinalizer([] { throw framework::RuntimeException("cannot let go"); });
    framework::AddFinalizer([] {
      if (order) order->push_back(3);
    });
    return true;
  }();
  (void)registered;
  ::testing::internal::CaptureStderr();
  framework::RunFinalizers();
  framework::RunFinalizers();
  const std::string err = ::testing::internal::GetCapturedStderr();
  order = nullptr;
  // Default-stage finalisers run latest first (3, then the throwing one, then 1), and the Late one
  // (0) runs after them. The failure is only reported, and the whole sequence repeats on the
  // second call.
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 0, 3, 1, 0}));
  EXPECT_NE(err.find("cannot let go"), std::string::npos);
}

TEST(RuntimeTest, TheApplicationObjectIsReleasedByTheFinalisers) {
  framework::_RuntimeRegisterAppObject(std::make_unique<framework::Application>());
  EXPECT_NE(framework::_GetAppObject(), nullptr);
  framework::RunFinalizers();
  EXPECT_EQ(framework::_GetAppObject(), nullptr);
}

TEST(MessageDialogTest, ShowsItsModelAndAnswersTheButtonPressed) {
  auto& dialogs = headless::Current().DialogsControl();
  framework::MessageDialog dialog;
  dialog.Icon = framework::MessageDialog::GraphicCaution;
  dialog.Message = "Found";
  dialog.Explanation = "line 1\nline 2";
  dialog.CancelButton.Visible = true;
  // The answerer returns the answer of the current iteration. ShowModal must map Action, Cancel
  // and Alternate to the matching button objects.
  for (auto answer : {platform::DialogAnswer::Action, platform::DialogAnswer::Cancel,
                      platform::DialogAnswer::Alternate}) {
    dialogs.SetAnswerer([&](const headless::ShownDialog&) { return answer; });
    framework::MessageDialogButton* pressed = dialog.ShowModal();
    EXPECT_EQ(pressed, answer == platform::DialogAnswer::Action   ? &dialog.ActionButton
                       : answer == platform::DialogAnswer::Cancel ? &dialog.CancelButton
                                                                  : &dialog.AlternateActionButton);
  }
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  const auto& shown = dialogs.Shown()[0];
  EXPECT_FALSE(shown.isMessageBox);
  // GraphicCaution is expected to reach the model as icon 1. The action caption was never set, so
  // it is expected to show its default "OK".
  EXPECT_EQ(shown.model.icon, 1);
  EXPECT_EQ(shown.model.message, "Found");
  EXPECT_EQ(shown.model.explanation, "line 1\nline 2");
  EXPECT_EQ(shown.model.action.caption, "OK");
  EXPECT_TRUE(shown.model.cancel.visible);
  EXPECT_FALSE(shown.model.alternate.visible);
}

// The last --backend= option wins, then a non-empty NOLV_BACKEND, then a non-empty DISPLAY (which
// gives qt), and otherwise headless. A bare "--backend" without a value is ignored. For example,
// with "--backend=qt --backend=headless" the result is headless despite DISPLAY.
TEST(BackendChoiceTest, OptionThenVariableThenDisplay) {
  struct Case {
    std::vector<const char*> argv;
    const char* nolvBackend;
    const char* display;
    const char* expected;
  };
  const Case cases[] = {
      {{"nolv"}, nullptr, nullptr, "headless"},
      {{"nolv"}, nullptr, ":0", "qt"},
      {{"nolv"}, nullptr, "", "headless"},
      {{"nolv"}, "headless", ":0", "headless"},
      {{"nolv"}, "", ":0", "qt"},
      {{"nolv", "--backend=qt"}, "headless", nullptr, "qt"},
      {{"nolv", "--backend=qt", "--backend=headless"}, nullptr, ":0", "headless"},
      {{"nolv", "--backend=wayland"}, nullptr, nullptr, "wayland"},
      {{"nolv", "--backend"}, nullptr, nullptr, "headless"},
  };
  for (const Case& c : cases) {
    // The lookup lambda has no captures, so it reads the case under test through this static
    // pointer.
    static const Case* current = nullptr;
    current = &c;
    const std::string chosen = platform::ChooseBackendName(
        static_cast<int>(c.argv.size()), c.argv.data(), [](const char* name) -> const char* {
          return std::string(name) == "NOLV_BACKEND" ? current->nolvBackend : current->display;
        });
    EXPECT_EQ(chosen, c.expected) << c.argv.back();
  }
}

}  // namespace
}  // namespace nolv::testing
