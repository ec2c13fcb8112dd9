/*
 * Checks HotKeyMBS through the headless hotkey registry and event loop. A registration exists from
 * construction, or from Constructor, until destruction or Close. A press is queued and runs later
 * from the loop, and presses queued for an object that has gone are dropped. Presses never nest
 * inside a running handler. A shared_ptr owner may release the object inside its handler, and an
 * object may outlive the backend it registered with.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/exceptions.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_event_loop.h"
#include "platform/headless/headless_hotkeys.h"
#include "platform/headless/hotkey_driver.h"
#include "platform/plugins/hotkey_mbs.h"

namespace nolv::testing {
namespace {

using Combination = headless::HeadlessHotkeys::Combination;

// Event_KeyDown adds to presses and, when tally is set, to the caller's counter; that counter is
// what shows whether a handler ran for an object already destroyed.
class CountingHotKey : public plugins::HotKeyMBS {
 public:
  using HotKeyMBS::HotKeyMBS;
  void Event_KeyDown() override {
    ++presses;
    if (tally != nullptr) ++*tally;
  }
  int presses = 0;
  int* tally = nullptr;  // counts presses too, and may outlive the object
};

TEST(HotKeyMBS, RegistrationLivesExactlyAsLongAsTheObject) {
  {
    // Registration happens in the constructor: the live list holds this one combination with
    // exclusive false, and PressHotkey returns 1 with the handler already run.
    CountingHotKey hotkey(107, 256);
    EXPECT_EQ(headless::Hotkeys().Live(), (std::vector<Combination>{{107, 256, false}}));
    EXPECT_NE(hotkey.Handle(), 0);
    EXPECT_EQ(headless::PressHotkey(107, 256), 1);
    EXPECT_EQ(hotkey.presses, 1);
  }
  // Destruction removes the registration, so the same combination now reaches nobody.
  EXPECT_TRUE(headless::Hotkeys().Live().empty());
  EXPECT_EQ(headless::PressHotkey(107, 256), 0);
}

TEST(HotKeyMBS, PressRunsAsAnEventOfTheLoopNotInsideThePress) {
  CountingHotKey hotkey(122, 0);
  // Hotkeys().Press only queues the press and returns how many registrations match; the handler
  // runs when the loop runs, unlike PressHotkey above.
  ASSERT_EQ(headless::Hotkeys().Press(122, 0), 1);
  EXPECT_EQ(hotkey.presses, 0);
  headless::Current().LoopControl().RunUntilIdle();
  EXPECT_EQ(hotkey.presses, 1);
}

TEST(HotKeyMBS, PressQueuedBeforeTheObjectWentAwayIsDropped) {
  int tally = 0;
  auto hotkey = std::make_unique<CountingHotKey>(122, 0);
  hotkey->tally = &tally;
  ASSERT_EQ(headless::Hotkeys().Press(122, 0), 1);
  // The object goes while its press is still queued; running the loop must not call into it.
  hotkey.reset();
  headless::Current().LoopControl().RunUntilIdle();
  EXPECT_EQ(tally, 0) << "no handler ran for the object that went away";

  // A new object of the same combination gets its own presses only.
  CountingHotKey next(122, 0);
  next.tally = &tally;
  // The queued press was discarded, not kept for the combination, so the new object sees exactly
  // one press.
  EXPECT_EQ(headless::PressHotkey(122, 0), 1);
  EXPECT_EQ(tally, 1);
  EXPECT_EQ(next.presses, 1);
}

TEST(HotKeyMBS, ConstructorAgainReplacesTheRegistrationAndCloseEndsIt) {
  // A default-constructed hotkey holds no registration and has handle 0.
  CountingHotKey hotkey;
  EXPECT_EQ(hotkey.Handle(), 0);
  EXPECT_TRUE(headless::Hotkeys().Live().empty()) << "no registration before Constructor";

  hotkey.Constructor(107, 256, false);
  const auto firstId = hotkey.ID();
  // A second Constructor call replaces the first registration instead of adding one, and gives a
  // new ID.
  hotkey.Constructor(105, 512, true);
  EXPECT_EQ(headless::Hotkeys().Live(), (std::vector<Combination>{{105, 512, true}}));
  EXPECT_NE(hotkey.ID(), firstId);
  EXPECT_EQ(hotkey.KeyCode(), 105);
  EXPECT_EQ(hotkey.Modifiers(), 512);
  EXPECT_TRUE(hotkey.Exclusive());

  // Close twice: the second call must do nothing and must not throw.
  hotkey.Close();
  hotkey.Close();
  EXPECT_EQ(hotkey.Handle(), 0);
  EXPECT_TRUE(headless::Hotkeys().Live().empty());
  EXPECT_EQ(headless::PressHotkey(105, 512), 0);
}

TEST(HotKeyMBS, SameCombinationTwiceReachesBothUnlessOneIsExclusive) {
  CountingHotKey a(107, 256), b(107, 256);
  // Two non-exclusive registrations of one combination each get the press, so the count is 2.
  EXPECT_EQ(headless::PressHotkey(107, 256), 2);
  EXPECT_EQ(a.presses + b.presses, 2);

  CountingHotKey exclusive(107, 256, true);
  // An exclusive registration fails while another object holds the combination; the failure shows
  // as handle 0, not as an exception.
  EXPECT_EQ(exclusive.Handle(), 0) << "the combination is held already";
}

TEST(HotKeyMBS, PressesNeverNest) {
  // A handler that runs the loop while keys are pressed, as a modal alert does: neither its own key
  // nor another object's starts inside it. A handler that fails ends its press all the same.
  struct Busy : plugins::HotKeyMBS {
    using HotKeyMBS::HotKeyMBS;
    int presses = 0;
    bool fail = false;
    bool inside = false;
    void Event_KeyDown() override {
      if (++presses > 1 && inside) return;  // a press that nested: counted, and no deeper
      inside = true;
      // These presses arrive while the outer press runs; neither handler may run, now or later,
      // since other.presses reaches only 1 after the next separate press.
      headless::PressHotkey(107, 256);
      headless::PressHotkey(105, 0);
      inside = false;
      // Thrown after inside is reset; it must not escape PressHotkey, whose count is still
      // compared, and the press must end all the same.
      if (fail) throw framework::RuntimeException("the press failed");
    }
  };
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "handler fails" : "handler returns");
    Busy busy(107, 256);
    busy.fail = fail;
    CountingHotKey other(105, 0);
    EXPECT_EQ(headless::PressHotkey(107, 256), 1);
    EXPECT_EQ(busy.presses, 1);
    EXPECT_EQ(other.presses, 0);
    // The press has ended: both keys fire again.
    EXPECT_EQ(headless::PressHotkey(105, 0), 1);
    EXPECT_EQ(other.presses, 1);
    EXPECT_EQ(headless::PressHotkey(107, 256), 1);
    EXPECT_EQ(busy.presses, 2);
  }
}

TEST(HotKeyMBS, ObjectOwnedBySharedPtrSurvivesReleasingItselfInItsHandler) {
  struct SelfReleasing : plugins::HotKeyMBS {
    using HotKeyMBS::HotKeyMBS;
    std::shared_ptr<SelfReleasing>* owner = nullptr;
    int after = 0;
    void Event_KeyDown() override {
      // Drops the only owner; the test expects the object to stay alive until the handler returns,
      // after which watch shows it freed and the registration gone.
      owner->reset();
      after = KeyCode();  // the object is still there
    }
  };
  auto hotkey = std::make_shared<SelfReleasing>(107, 256);
  std::weak_ptr<SelfReleasing> watch = hotkey;
  hotkey->owner = &hotkey;
  EXPECT_EQ(headless::PressHotkey(107, 256), 1);
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(headless::Hotkeys().Live().empty());
}

TEST(HotKeyMBS, ObjectOutlivingItsBackendIsReleasedSafely) {
  auto hotkey = std::make_unique<CountingHotKey>(107, 256);
  // Replaces the backend while the object still holds a registration made with the old one.
  headless::InstallHeadlessBackend();
  // The registration belonged to the backend that went; the new one holds and answers nothing of it.
  EXPECT_TRUE(headless::Hotkeys().Live().empty());
  EXPECT_EQ(headless::PressHotkey(107, 256), 0);
  EXPECT_EQ(hotkey->presses, 0);
  // Releasing the object must not reach the new backend, whose log stays empty.
  hotkey.reset();
  EXPECT_TRUE(headless::Hotkeys().Log().empty()) << "the release does not reach the new backend";

  CountingHotKey again(107, 256);
  EXPECT_EQ(headless::PressHotkey(107, 256), 1);
  EXPECT_EQ(again.presses, 1);
}

TEST(HotKeyMBS, KeyCodeForText) {
  struct Case {
    const char* text;
    int code;
  };
  // Letters map to the same code in either case, and F1 to F20 are accepted in either case; empty
  // text, two letters, a two-byte UTF-8 text and F21 give -1.
  const Case cases[] = {{"a", 0},   {"A", 0},    {"s", 1},   {"z", 6},    {"q", 12},  {"1", 18},
                        {"0", 29},  {" ", 49},   {"F14", 107}, {"f1", 122}, {"F20", 90}, {"", -1},
                        {"ab", -1}, {"\xC3\xA9", -1}, {"F21", -1}};
  for (const auto& c : cases) EXPECT_EQ(plugins::HotKeyMBS::KeyCodeForText(c.text), c.code) << c.text;
}

}  // namespace
}  // namespace nolv::testing
