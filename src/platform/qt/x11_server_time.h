#pragma once
// The X server's clock, read through a connection of its own.
//
// The time stamp of an X event and this clock are one clock, so comparing them says whether the
// event happened before a moment of ours.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace nolv::qt {

class X11OwnConnection;

// Whether server time `time` lies from `from` to `to`, both included. The 32-bit clock wraps after
// 49.7 days, so a time is placed by how far the clock has gone on from `from`: a time long after `to`
// is never taken for one before it, however long ago `to` was.
bool ServerTimeWithin(std::uint32_t time, std::uint32_t from, std::uint32_t to);

class X11ServerClock {
 public:
  // Connects to the server named `displayName` at the first Now, not before.
  explicit X11ServerClock(std::string displayName);
  X11ServerClock(const X11ServerClock&) = delete;
  X11ServerClock& operator=(const X11ServerClock&) = delete;
  ~X11ServerClock();

  // The server time now, in ms: the time stamp of the PropertyNotify for an empty append to a window
  // of ours (the way ICCCM gets a current time). One round trip, waiting at most `limit`; nothing when
  // the server cannot be reached or does not answer in time.
  std::optional<std::uint32_t> Now(std::chrono::milliseconds limit);

 private:
  bool Connect();

  std::string displayName_;
  std::unique_ptr<X11OwnConnection> connection_;
  unsigned long property_ = 0;
  bool tried_ = false;
};

}  // namespace nolv::qt
