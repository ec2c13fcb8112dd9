#pragma once
// A connection to the X server of Nolv's own, beside Qt's, with a small unmapped window that hears
// its property changes: what the clipboard reader and the server clock need. Qt's connection cannot
// serve them: its reader thread takes every event off it.

#include <chrono>
#include <functional>

#include "platform/qt/x11_display.h"

union _XEvent;

namespace nolv::qt {

class X11OwnConnection {
 public:
  // Opens the display named `displayName` (nullptr: $DISPLAY). display() is nullptr when it cannot.
  explicit X11OwnConnection(const char* displayName = nullptr);
  X11OwnConnection(const X11OwnConnection&) = delete;
  X11OwnConnection& operator=(const X11OwnConnection&) = delete;
  ~X11OwnConnection();

  X11Display* display() const { return display_; }
  unsigned long window() const { return window_; }

  enum class Woken { kEvent, kDeadline, kInterrupted };

  // The next event of `type` for the window, waiting until `deadline`. The wait ends early once
  // `interrupted` answers true; `wakeFd` (-1: none) becomes readable when it may have turned true.
  Woken WaitFor(int type, _XEvent& event, std::chrono::steady_clock::time_point deadline, int wakeFd = -1,
                const std::function<bool()>& interrupted = {});

 private:
  X11Display* display_;
  unsigned long window_ = 0;
};

}  // namespace nolv::qt
