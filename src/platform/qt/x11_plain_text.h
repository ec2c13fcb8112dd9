#pragma once
// The plain text of the CLIPBOARD selection while another client owns it.
//
// Only the targets that hold plain text count (UTF8_STRING, text/plain;charset=utf-8, text/plain,
// STRING): a list of copied files (text/uri-list), styled text alone or an image is no text, and a
// press must leave it alone rather than replace it by a text spelling of it.

#include <chrono>
#include <optional>
#include <string>

namespace nolv::qt {

// The text as UTF-8 bytes (STRING, which is Latin-1, converted; the other targets' bytes as the owner
// sent them, so that text that is not UTF-8 can be told and left alone). Nothing when no client owns
// the clipboard, it offers no plain-text target, refuses it, or does not answer within `timeout`.
std::optional<std::string> ReadClipboardPlainText(std::chrono::milliseconds timeout);

}  // namespace nolv::qt
