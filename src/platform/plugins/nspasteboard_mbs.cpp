/*
 * Reads and writes the general pasteboard through the current backend on every call and holds no
 * state of its own. Reads wrap each item the backend returns in an NSPasteboardItemMBS, and writes
 * copy each item's data back.
 */
#include "platform/plugins/nspasteboard_mbs.h"

#include "platform/backend.h"

namespace nolv::plugins {

NSPasteboardMBS::NSPasteboardMBS() {
  // The general pasteboard is the platform's; asking for it here makes a missing platform fail at
  // construction, as the plugin's own constructor would.
  (void)platform::CurrentBackend().Pasteboard();
}

std::string NSPasteboardMBS::NSPasteboardTypeString() { return platform::kPlainTextType; }

std::string NSPasteboardMBS::stringForType(const std::string& type) const {
  // Items are fetched again on each call; the first item that carries the type decides, so when
  // its data is not valid UTF-8 the answer is "" and later items are not consulted.
  for (auto& data : platform::CurrentBackend().Pasteboard().Items()) {
    const NSPasteboardItemMBS item(std::move(data));
    if (item.HasType(type)) return item.stringForType(type);
  }
  return std::string();
}

std::vector<std::shared_ptr<NSPasteboardItemMBS>> NSPasteboardMBS::pasteboardItems() const {
  std::vector<std::shared_ptr<NSPasteboardItemMBS>> items;
  for (auto& data : platform::CurrentBackend().Pasteboard().Items()) {
    items.push_back(std::make_shared<NSPasteboardItemMBS>(std::move(data)));
  }
  return items;
}

long NSPasteboardMBS::clearContents() { return platform::CurrentBackend().Pasteboard().ClearContents(); }

bool NSPasteboardMBS::SetPasteboardItems(const std::vector<std::shared_ptr<NSPasteboardItemMBS>>& items) {
  std::vector<platform::PasteboardItemData> data;
  data.reserve(items.size());
  for (const auto& item : items) {
    // Null entries are skipped, and each item's data is copied, so changing an item afterwards
    // does not change what was written.
    if (item) data.push_back(item->Data());
  }
  return platform::CurrentBackend().Pasteboard().WriteItems(data);
}

}  // namespace nolv::plugins
