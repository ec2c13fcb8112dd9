/*
 * Keeps global hotkeys in a State that the service shares, weakly, with each Registration it hands
 * out. Register checks the refused set and conflicts, stores the entry under a rising number and
 * logs it. Destroying the Registration erases the entry and logs the release. Press posts each
 * matching handler to the current backend's loop, so handlers run only when that loop runs.
 */
#include "platform/headless/headless_hotkeys.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "platform/backend.h"

namespace nolv::headless {

struct HeadlessHotkeys::State {
  struct Entry {
    Combination combination;
    std::shared_ptr<std::function<void()>> onKeyDown;
  };
  // The map is ordered by key and numbers only rise, so iterating it gives registration order,
  // which Live and Press rely on.
  std::map<std::int64_t, Entry> live;  // by registration number, so oldest first
  std::vector<LogEntry> log;
  std::set<std::pair<int, int>> refused;
  std::int64_t next = 1;

  // The same key code and modifier mask clash only when either side is exclusive, so two
  // non-exclusive registrations of one combination coexist. For example, held non-exclusive and
  // wanted exclusive is a conflict.
  bool Conflicts(const Combination& wanted) const {
    return std::any_of(live.begin(), live.end(), [&](const auto& item) {
      const auto& held = item.second.combination;
      return held.keyCode == wanted.keyCode && held.modifiers == wanted.modifiers &&
             (held.exclusive || wanted.exclusive);
    });
  }
};

namespace {

class Registration : public platform::HotkeyRegistration {
 public:
  Registration(std::weak_ptr<HeadlessHotkeys::State> state, std::int64_t number)
      : state_(std::move(state)), number_(number) {}
  ~Registration() override {
    // The backend may be gone already (a registration outliving its backend ends with it).
    auto state = state_.lock();
    // Number 0 marks a refused registration, which never entered live or the log, so nothing is
    // released or logged.
    if (!state || number_ == 0) return;
    auto it = state->live.find(number_);
    if (it == state->live.end()) return;
    state->log.push_back({HeadlessHotkeys::Change::Released, it->second.combination});
    state->live.erase(it);
  }
  bool Active() const override { return number_ != 0; }

 private:
  std::weak_ptr<HeadlessHotkeys::State> state_;
  std::int64_t number_;  // 0: refused
};

}  // namespace

HeadlessHotkeys::HeadlessHotkeys() : state_(std::make_shared<State>()) {}
HeadlessHotkeys::~HeadlessHotkeys() = default;

std::unique_ptr<platform::HotkeyRegistration> HeadlessHotkeys::Register(
    int keyCode, int modifiers, bool exclusive, std::function<void()> onKeyDown) {
  const Combination wanted{keyCode, modifiers, exclusive};
  // The refused set matches on key code and modifiers only, whatever the exclusive flag.
  if (state_->refused.count({keyCode, modifiers}) != 0 || state_->Conflicts(wanted)) {
    std::cerr << "nolv: the hotkey (key code " << keyCode << ", modifiers " << modifiers
              << ") is held by another client and was not registered.\n";
    return std::make_unique<Registration>(state_, 0);
  }
  // Numbering starts at 1 so that 0 stays free to mark refused registrations.
  const std::int64_t number = state_->next++;
  state_->live[number] = {wanted, std::make_shared<std::function<void()>>(std::move(onKeyDown))};
  state_->log.push_back({Change::Registered, wanted});
  return std::make_unique<Registration>(state_, number);
}

std::vector<HeadlessHotkeys::Combination> HeadlessHotkeys::Live() const {
  std::vector<Combination> combinations;
  for (const auto& [number, entry] : state_->live) combinations.push_back(entry.combination);
  return combinations;
}

const std::vector<HeadlessHotkeys::LogEntry>& HeadlessHotkeys::Log() const { return state_->log; }

int HeadlessHotkeys::Press(int keyCode, int modifiers) {
  int posted = 0;
  for (const auto& [number, entry] : state_->live) {
    if (entry.combination.keyCode != keyCode || entry.combination.modifiers != modifiers) continue;
    // Only a weak pointer goes into the task, so a registration erased before the loop runs
    // destroys its handler and the posted call does nothing.
    std::weak_ptr<std::function<void()>> handler = entry.onKeyDown;
    platform::CurrentBackend().Loop().Post([handler] {
      if (auto call = handler.lock(); call && *call) (*call)();
    });
    ++posted;
  }
  return posted;
}

void HeadlessHotkeys::Refuse(int keyCode, int modifiers) { state_->refused.insert({keyCode, modifiers}); }

}  // namespace nolv::headless
