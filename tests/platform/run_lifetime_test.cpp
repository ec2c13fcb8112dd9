// What one run of the program leaves behind for the next run in the same process (the headless driver
// starts the program many times): nothing that points into the ended run's memory.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cocoa/objc.h"
#include "platform/framework/application.h"
#include "platform/framework/menu_bar.h"
#include "platform/framework/menu_item.h"
#include "platform/framework/runtime.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_application.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_event_loop.h"

namespace nolv::testing {
namespace {

// The arguments a driver hands to a run live in the driver's own storage, which goes when the run
// ends. The runtime must not answer them afterwards.
TEST(RunLifetime, ArgumentsOfAnEndedRunAreForgotten) {
  {
    std::vector<std::string> storage{"/opt/elsewhere/bin/Gone", "--flag"};
    std::vector<char*> argv;
    for (auto& arg : storage) argv.push_back(arg.data());
    argv.push_back(nullptr);
    framework::_RuntimeInit(static_cast<int>(storage.size()), argv.data(), argv.data() + 2);
    ASSERT_EQ(framework::RuntimeArgc(), 2);
    framework::RunFinalizers();
  }
  EXPECT_EQ(framework::RuntimeArgc(), 0);
  EXPECT_EQ(framework::RuntimeArgv(), nullptr);
  EXPECT_EQ(framework::RuntimeEnvp(), nullptr);
  // A system that cannot tell the executable's path leaves the arguments as the only source; those of
  // the ended run must not be read.
  headless::Current().ApplicationControl().SetExecutablePath("");
  framework::Application app;
  EXPECT_EQ(app.ExecutableFile().Name(), "");
}

class Tracked : public cocoa::NSObject {
 public:
  explicit Tracked(bool& alive) : alive_(alive) { alive_ = true; }
  ~Tracked() override { alive_ = false; }
  std::string_view ClassName() const override { return "Tracked"; }

 private:
  bool& alive_;
};

// Objects a run made by message go with the run, while its backend is still installed, instead of
// lingering into the next run or process exit.
TEST(RunLifetime, FinalisersDrainTheAutoreleasePool) {
  bool alive = false;
  cocoa::Autorelease(std::make_unique<Tracked>(alive));
  ASSERT_TRUE(alive);
  framework::RunFinalizers();
  EXPECT_FALSE(alive);
}

class TakingItem : public framework::MenuItem {
 public:
  using MenuItem::MenuItem;
  bool Event_Action() override {
    ++actions;
    return true;
  }
  int actions = 0;
};

// A choice made while the loop has been told to quit is not delivered, and it must not be delivered
// by a later run either: by then the driver has answered "not delivered" and the item may be gone.
TEST(RunLifetime, AChoiceRefusedWhileQuittingIsNeverDeliveredLater) {
  auto app = std::make_unique<framework::Application>();
  framework::Application* appPtr = app.get();
  framework::_RuntimeRegisterAppObject(std::move(app));
  auto bar = std::make_unique<framework::MenuBar>();
  auto menu = std::make_unique<framework::MenuItem>("Menu");
  menu->Name("Menu");
  auto item = std::make_unique<TakingItem>("Go");
  item->Name("Go");
  TakingItem* go = item.get();
  menu->AddMenu(std::move(item));
  bar->AddMenu(std::move(menu));
  appPtr->MenuBar(bar.get());

  headless::Driver driver;
  auto& loop = driver.Backend().LoopControl();
  ASSERT_TRUE(driver.ChooseMenuItem("Go"));
  EXPECT_EQ(go->actions, 1);

  loop.Quit(0);
  EXPECT_FALSE(driver.ChooseMenuItem("Go"));
  EXPECT_EQ(loop.Run([] {}), 0);
  EXPECT_EQ(go->actions, 1);

  // The same when the item is gone before the loop runs again.
  loop.Quit(0);
  EXPECT_FALSE(driver.ChooseMenuItem("Go"));
  appPtr->MenuBar(nullptr);
  bar.reset();
  int opened = 0;
  EXPECT_EQ(loop.Run([&] { ++opened; }), 0);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace nolv::testing
