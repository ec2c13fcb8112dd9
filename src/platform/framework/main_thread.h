#pragma once
// The thread that owns the user interface. The framework's user-interface objects (the menu bar and
// menu items, the application's menu handlers, windows and their controls, dialogs) may only be used
// on the main thread: the process's first thread, recorded when the program loads and again when the
// runtime starts. Their operations check it and raise ThreadAccessingUIException on any other thread;
// their destructors do not, since a destructor must not raise.

#include <string_view>

namespace nolv::framework {

// Makes the calling thread the main thread. The runtime's start-up calls it.
void _RecordMainThread();
// True on the main thread.
bool IsMainThread();
// Raises ThreadAccessingUIException, naming the operation ("MenuItem.Text"), when called from
// another thread than the main one.
void CheckMainThread(std::string_view operation);

}  // namespace nolv::framework
