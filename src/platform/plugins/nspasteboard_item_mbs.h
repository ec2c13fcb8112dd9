#pragma once
// The plugin set's pasteboard item: data (raw bytes) per type, in the order the types were set.

#include <string>
#include <vector>

#include "platform/framework/memory_block.h"
#include "platform/services/pasteboard_service.h"

namespace nolv::plugins {

class NSPasteboardItemMBS {
 public:
  // An empty item.
  NSPasteboardItemMBS() = default;
  // An item holding what the platform read from the pasteboard.
  explicit NSPasteboardItemMBS(platform::PasteboardItemData data) : data_(std::move(data)) {}

  // The item's data of a type; an empty block when the item has no such type.
  framework::MemoryBlock dataForType(const std::string& type) const;
  // Sets (or replaces, keeping its place) the item's data of a type.
  void dataForType(const std::string& type, const framework::MemoryBlock& value);
  void dataForType(const std::string& type, framework::MemoryBlock&& value);

  // The item's data of a type as text; "" when the item has no such type or its data is not valid
  // UTF-8 (bytes that are no text must never be taken for text and written back).
  std::string stringForType(const std::string& type) const;

  // The item's types, in the order they were set.
  std::vector<std::string> types() const;
  bool HasType(const std::string& type) const;

  const platform::PasteboardItemData& Data() const { return data_; }

 private:
  void SetData(const std::string& type, std::string bytes);

  platform::PasteboardItemData data_;
};

}  // namespace nolv::plugins
