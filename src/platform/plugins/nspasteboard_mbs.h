#pragma once
// The plugin set's pasteboard class, over the platform's general pasteboard.

#include <memory>
#include <string>
#include <vector>

#include "platform/plugins/nspasteboard_item_mbs.h"

namespace nolv::plugins {

class NSPasteboardMBS {
 public:
  // The general pasteboard. Raises framework::RuntimeException when no platform is installed.
  NSPasteboardMBS();

  // The type identifier of plain text (UTF-8).
  static std::string NSPasteboardTypeString();

  // The text of the given type from the first item that has it; "" when no item has it, and also when
  // its data is not valid UTF-8: bytes that are no text must never be taken for text and written back.
  std::string stringForType(const std::string& type) const;

  // The items on the pasteboard now; empty when it holds nothing or cannot be read.
  std::vector<std::shared_ptr<NSPasteboardItemMBS>> pasteboardItems() const;

  // Empties the pasteboard; answers the new change count.
  long clearContents();

  // Puts the items on the pasteboard in place of what it holds (null entries are skipped); false when
  // the system refused them.
  bool SetPasteboardItems(const std::vector<std::shared_ptr<NSPasteboardItemMBS>>& items);
};

}  // namespace nolv::plugins
