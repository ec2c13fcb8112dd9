#pragma once
// The keyboard's state at this moment, independent of the event being handled.

namespace nolv::framework::Keyboard {

// True while the Command key (Super on Linux) is held down; false when the state is unknown.
bool AsyncCommandKey();

}  // namespace nolv::framework::Keyboard
