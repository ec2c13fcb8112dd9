#include <algorithm>
#include <array>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app.h"
#include "hotkey/hotkey.h"
#include "platform/framework/runtime.h"
#include "platform/plugins/hotkey_mbs.h"

namespace nolv::Hotkey {

std::vector<std::shared_ptr<item>> items;

namespace {

// Back to program start between launches in one process: the registration ends.
[[maybe_unused]] const bool kReset = (framework::AddFinalizer([] { items.clear(); }), true);

struct NamedValue {
  std::string_view name;
  int value;
};

constexpr std::array<NamedValue, 20> kFunctionKeys{{
    {"F1", 122}, {"F2", 120}, {"F3", 99},   {"F4", 118},  {"F5", 96},
    {"F6", 97},  {"F7", 98},  {"F8", 100},  {"F9", 101},  {"F10", 109},
    {"F11", 103}, {"F12", 111}, {"F13", 105}, {"F14", 107}, {"F15", 113},
    {"F16", 106}, {"F17", 64},  {"F18", 79},  {"F19", 80},  {"F20", 90},
}};

constexpr std::array<NamedValue, 4> kModifiers{{
    {"command", plugins::HotKeyMBS::kCommand},
    {"shift", plugins::HotKeyMBS::kShift},
    {"option", plugins::HotKeyMBS::kOption},
    {"control", plugins::HotKeyMBS::kControl},
}};

// The name as it is reported: quoted and escaped, on one line, cut short when it is long.
std::string Quoted(std::string_view name) {
  constexpr std::size_t kShown = 40;
  std::size_t cut = std::min(name.size(), kShown);
  // Not inside a UTF-8 sequence.
  while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  const std::string quoted = nlohmann::json(std::string(name.substr(0, cut)))
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return cut < name.size() ? quoted + "..." : quoted;
}

}  // namespace

void activate() {
  // The old registration ends first, also when the new one names the same combination: a system
  // that refuses a second grab of a held combination would otherwise refuse the new one.
  items.clear();
  const int keyCode = Fkey(App().FKey);
  if (keyCode == 0) {
    // Key code 0 is the A key: a mistyped name in a hand-edited file must not take that letter from
    // every program. Nothing is registered until the settings window names a key.
    std::cerr << "nolv: the hotkey is not registered: " << Quoted(App().FKey)
              << " names no function key (F1 to F20)." << std::endl;
    return;
  }
  auto hotkey = std::make_shared<item>();
  // Sums past the int range only come from a hand-edited file with thousands of names; they wrap.
  const auto mask = static_cast<int>(Modifiers(App().Modifiers));
  hotkey->Constructor(keyCode, mask, false);
  hotkey->hotkeyID = kHotkeyID;
  items.push_back(std::move(hotkey));
}

void deactivate() { items.clear(); }

int Fkey(std::string_view name) {
  for (const auto& key : kFunctionKeys) {
    if (key.name == name) return key.value;
  }
  return 0;
}

std::int64_t Modifiers(const std::vector<std::string>* names) {
  if (names == nullptr) return 0;
  return Modifiers(*names);
}

std::int64_t Modifiers(const std::vector<std::string>& names) {
  std::int64_t mask = 0;
  for (const auto& name : names) {
    for (const auto& modifier : kModifiers) {
      if (modifier.name == name) mask += modifier.value;
    }
  }
  return mask;
}

}  // namespace nolv::Hotkey
