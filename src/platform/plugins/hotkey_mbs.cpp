#include "platform/plugins/hotkey_mbs.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "platform/backend.h"

namespace nolv::plugins {

bool HotKeyMBS::Debugging = false;

namespace {

// Whether the handler of a press is running now, of whichever object: presses never nest.
bool g_pressRunning = false;

std::int64_t NextRegistrationId() {
  static std::int64_t last = 0;
  return ++last;
}

struct KeyName {
  std::string_view text;
  int code;
};

// macOS virtual key codes of the ANSI keyboard: letters are matched regardless of case.
constexpr std::array<KeyName, 70> kKeys{{
    {"a", 0},    {"s", 1},    {"d", 2},    {"f", 3},    {"h", 4},    {"g", 5},    {"z", 6},
    {"x", 7},    {"c", 8},    {"v", 9},    {"b", 11},   {"q", 12},   {"w", 13},   {"e", 14},
    {"r", 15},   {"y", 16},   {"t", 17},   {"1", 18},   {"2", 19},   {"3", 20},   {"4", 21},
    {"6", 22},   {"5", 23},   {"=", 24},   {"9", 25},   {"7", 26},   {"-", 27},   {"8", 28},
    {"0", 29},   {"]", 30},   {"o", 31},   {"u", 32},   {"[", 33},   {"i", 34},   {"p", 35},
    {"l", 37},   {"j", 38},   {"'", 39},   {"k", 40},   {";", 41},   {"\\", 42},  {",", 43},
    {"/", 44},   {"n", 45},   {"m", 46},   {".", 47},   {"\t", 48},  {" ", 49},   {"`", 50},
    {"\r", 36},  {"f1", 122}, {"f2", 120}, {"f3", 99},  {"f4", 118}, {"f5", 96},  {"f6", 97},
    {"f7", 98},  {"f8", 100}, {"f9", 101}, {"f10", 109}, {"f11", 103}, {"f12", 111}, {"f13", 105},
    {"f14", 107}, {"f15", 113}, {"f16", 106}, {"f17", 64}, {"f18", 79}, {"f19", 80}, {"f20", 90},
}};

}  // namespace

HotKeyMBS::HotKeyMBS() = default;

HotKeyMBS::HotKeyMBS(int KeyCode, int Modifiers, bool Exclusive) {
  // Not virtual here: a subclass is not yet constructed.
  HotKeyMBS::Constructor(KeyCode, Modifiers, Exclusive);
}

HotKeyMBS::~HotKeyMBS() {
  self_.reset();
  registration_.reset();
}

void HotKeyMBS::Constructor(int KeyCode, int Modifiers, bool Exclusive) {
  HotKeyMBS::Close();
  keyCode_ = KeyCode;
  modifiers_ = Modifiers;
  exclusive_ = Exclusive;
  id_ = NextRegistrationId();

  auto& hotkeys = platform::CurrentBackend().Hotkeys();
  self_ = std::make_shared<HotKeyMBS*>(this);
  std::weak_ptr<HotKeyMBS*> token = self_;
  registration_ = hotkeys.Register(KeyCode, Modifiers, Exclusive, [token] {
    if (auto self = token.lock()) (*self)->RaiseKeyDown();
  });
  handle_ = registration_ && registration_->Active() ? id_ : 0;
}

void HotKeyMBS::Close() {
  self_.reset();
  registration_.reset();
  handle_ = 0;
}

void HotKeyMBS::RaiseKeyDown() {
  // A modal loop inside a handler (the alert's) delivers the presses made while it is open; one
  // started there would fade, write the clipboard or stack a second alert in the middle of the press
  // the user is looking at. It is dropped, as the platform drops a key pressed during a fade.
  if (g_pressRunning) return;
  g_pressRunning = true;
  struct EndOfPress {
    ~EndOfPress() { g_pressRunning = false; }
  } end;
  // Holds the object for the length of its handler when it is shared-owned (see the header).
  const auto keepAlive = weak_from_this().lock();
  Event_KeyDown();
}

bool HotKeyMBS::IsEventImplemented(std::string_view) const { return false; }

int HotKeyMBS::KeyCodeForText(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& key : kKeys) {
    if (key.text == lower) return key.code;
  }
  return -1;
}

}  // namespace nolv::plugins
