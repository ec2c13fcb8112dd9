#pragma once
#include "platform/services/pasteboard_service.h"

namespace nolv::qt {

// The general pasteboard as the X11 CLIPBOARD selection: written through QClipboard, read from another
// client on a connection of our own (x11_plain_text.h). What Nolv writes stays served by this process
// while it runs. Once a termination signal has arrived, every call raises
// framework::EventInterrupted: a clipboard taken now would end with the process.
class QtPasteboard : public platform::PasteboardService {
 public:
  // One item with the plain-text type when the clipboard offers plain text (a list of files, styled
  // text alone or an image is none): the bytes the owner sent, as they are (text that is not UTF-8 is
  // not repaired here, so that callers can leave it alone). One transfer, at most one wait for an
  // owner that does not answer and 30 s for the whole read; an owner that gives no text in time keeps
  // the clipboard, with one line on stderr. A signal during the read raises
  // framework::EventInterrupted at once.
  std::vector<platform::PasteboardItemData> Items() override;
  long ClearContents() override;
  // Writes the plain text of the first item that has one, offered as UTF8_STRING, text/plain and the
  // older text targets; other types are not written. False when there is no clipboard.
  bool WriteItems(const std::vector<platform::PasteboardItemData>& items) override;

 private:
  long changeCount_ = 0;
};

}  // namespace nolv::qt
