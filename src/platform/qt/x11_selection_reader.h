#pragma once
// Reads an X selection that another client owns, on a connection of its own: the targets its owner
// offers and the bytes of one target.
//
// QClipboard hands text over only decoded into a QString (every byte that is not UTF-8 becomes
// U+FFFD), counts a list of URLs as text, and asks an owner that does not answer again for every
// question. This reader gets the owner's bytes themselves (large transfers included, by the INCR
// protocol) and waits on an owner that does not answer only once.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nolv::qt {

class SelectionReader {
 public:
  // `selection` is an atom name ("CLIPBOARD"); `timeout` bounds each wait for the owner.
  SelectionReader(const char* selection, std::chrono::milliseconds timeout);
  SelectionReader(const SelectionReader&) = delete;
  SelectionReader& operator=(const SelectionReader&) = delete;
  ~SelectionReader();

  // The names of the targets the owner offers; nothing when there is no owner, it refuses, or it does
  // not answer.
  std::optional<std::vector<std::string>> Targets();
  // The bytes the owner gives for `target`; nothing when there is no owner, it refuses, or it does
  // not answer.
  std::optional<std::string> Bytes(const std::string& target);

 private:
  class Connection;
  // Converts the selection to `target` and collects the answer; the property's type goes to `type`.
  std::optional<std::string> Convert(const std::string& target, unsigned long* type);

  std::chrono::milliseconds timeout_;
  std::string selection_;
  std::unique_ptr<Connection> connection_;
  // Once the owner has let a wait run out, it is asked nothing more: it would only keep the press
  // waiting again.
  bool ownerSilent_ = false;
};

}  // namespace nolv::qt
