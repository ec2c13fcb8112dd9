#pragma once
// Reads an X selection's data in one target as raw bytes, on a connection of its own.
//
// QClipboard hands text over only decoded into a QString, which replaces every byte that is not
// UTF-8 by U+FFFD: Nolv would then write back a corrupted copy of text it should have left alone. This
// reader gets the owner's bytes themselves (large transfers included, by the INCR protocol).

#include <chrono>
#include <optional>
#include <string>

namespace nolv::qt {

// The bytes that the owner of `selection` ("CLIPBOARD") gives for `target` ("UTF8_STRING"); nothing
// when there is no owner, it refuses the target, or it does not answer within `timeout`.
std::optional<std::string> ReadSelectionBytes(const char* selection, const char* target,
                                              std::chrono::milliseconds timeout);

}  // namespace nolv::qt
