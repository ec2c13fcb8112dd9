#pragma once
// Reads an X selection that another client owns, on a connection of its own: the targets its owner
// offers and the bytes of one target.
//
// QClipboard hands text over only decoded into a QString (every byte that is not UTF-8 becomes
// U+FFFD), counts a list of URLs as text, and asks an owner that does not answer again for every
// question. This reader gets the owner's bytes themselves (large transfers included, by the INCR
// protocol) and waits on an owner that does not answer only once.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/x11_display.h"

union _XEvent;

namespace nolv::qt {

class X11OwnConnection;

// How long a reader may wait, and what else ends a wait.
struct SelectionWaits {
  // For each answer of the owner: the reply to a request, or the next chunk of a large transfer.
  std::chrono::milliseconds each;
  // For everything the reader asks, from its construction: an owner that sends a large text a little
  // at a time never lets `each` run out.
  std::chrono::milliseconds whole;
  // A descriptor that becomes readable when `interrupted` may have turned true (a signal's
  // self-pipe); -1 for none. A wait ends as soon as `interrupted` answers true.
  int wakeFd = -1;
  std::function<bool()> interrupted;
};

// Why a reader asks the owner nothing more.
enum class SelectionStop {
  kNone,
  kOwnerSilent,  // one answer did not come within `each`
  kTooSlow,      // the whole read went past `whole`
  kInterrupted,  // `interrupted` answered true
};

class SelectionReader {
 public:
  // `selection` is an atom name ("CLIPBOARD").
  SelectionReader(const char* selection, SelectionWaits waits);
  SelectionReader(const SelectionReader&) = delete;
  SelectionReader& operator=(const SelectionReader&) = delete;
  ~SelectionReader();

  // The names of the targets the owner offers; nothing when there is no owner, it refuses, or it does
  // not answer.
  std::optional<std::vector<std::string>> Targets();
  // The bytes the owner gives for `target`; nothing when there is no owner, it refuses, or it does
  // not answer.
  std::optional<std::string> Bytes(const std::string& target);

  // Once a wait has ended without an answer, the owner is asked nothing more: it would only keep the
  // press waiting again.
  SelectionStop Stopped() const { return stopped_; }
  // The reader's own connection (nullptr when the display cannot be opened).
  X11Display* OwnDisplay() const;

 private:
  // Converts the selection to `target` and collects the answer; the property's type goes to `type`.
  std::optional<std::string> Convert(const std::string& target, unsigned long* type);
  // Waits for the next event of `type` for the reader's window; false when the wait ends without it
  // (Stopped() then says why).
  bool Await(int type, ::_XEvent& event);

  SelectionWaits waits_;
  std::chrono::steady_clock::time_point end_;
  std::string selection_;
  std::unique_ptr<X11OwnConnection> connection_;
  SelectionStop stopped_ = SelectionStop::kNone;
};

}  // namespace nolv::qt
