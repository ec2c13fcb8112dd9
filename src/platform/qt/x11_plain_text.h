#pragma once
// The plain text of the CLIPBOARD selection while another client owns it.
//
// Only the targets that hold plain text count (UTF8_STRING, text/plain;charset=utf-8, text/plain,
// COMPOUND_TEXT, STRING): a list of copied files (text/uri-list), styled text alone or an image is no
// text, and a press must leave it alone rather than replace it by a text spelling of it.

#include <optional>
#include <string>

#include "platform/qt/x11_selection_reader.h"

namespace nolv::qt {

struct ClipboardPlainText {
  // The text as UTF-8 bytes (COMPOUND_TEXT and STRING, which is Latin-1, converted; the other
  // targets' bytes as the owner sent them, so that text that is not UTF-8 can be told and left alone).
  // Nothing when no client owns the clipboard, it offers no plain-text target, refuses it, or the
  // read ended before the text came.
  std::optional<std::string> text;
  // Why the read ended before the text came (an owner that stopped answering, a read that took too
  // long, COMPOUND_TEXT that had no UTF-8 form): worth telling the user. Empty otherwise.
  std::string problem;
};

ClipboardPlainText ReadClipboardPlainText(const SelectionWaits& waits);

}  // namespace nolv::qt
