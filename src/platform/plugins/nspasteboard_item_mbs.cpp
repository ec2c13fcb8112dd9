/*
 * Keeps an item's type and bytes pairs in one vector searched linearly by type: setting a known
 * type overwrites its bytes in place and a new type is appended, so types() reports the order in
 * which each type was first set.
 */
#include "platform/plugins/nspasteboard_item_mbs.h"

#include "platform/framework/utf8.h"

namespace nolv::plugins {

framework::MemoryBlock NSPasteboardItemMBS::dataForType(const std::string& type) const {
  for (const auto& [name, bytes] : data_.types) {
    // SetData keeps type names unique, so the first match is the only one.
    if (name == type) return framework::MemoryBlock::FromString(bytes);
  }
  return framework::MemoryBlock();
}

std::string NSPasteboardItemMBS::stringForType(const std::string& type) const {
  for (const auto& [name, bytes] : data_.types) {
    // Invalid UTF-8 answers "" just as a missing type does; HasType tells the two apart.
    if (name == type) return framework::IsValidUTF8(bytes) ? bytes : std::string();
  }
  return std::string();
}

void NSPasteboardItemMBS::dataForType(const std::string& type, const framework::MemoryBlock& value) {
  SetData(type, std::string(value.StringValue()));
}

void NSPasteboardItemMBS::dataForType(const std::string& type, framework::MemoryBlock&& value) {
  // The rvalue overload moves the block's bytes into the item instead of copying them.
  SetData(type, std::move(value).StringValue());
}

void NSPasteboardItemMBS::SetData(const std::string& type, std::string bytes) {
  for (auto& entry : data_.types) {
    if (entry.first == type) {
      entry.second = std::move(bytes);
      return;
    }
  }
  data_.types.emplace_back(type, std::move(bytes));
}

std::vector<std::string> NSPasteboardItemMBS::types() const {
  std::vector<std::string> names;
  names.reserve(data_.types.size());
  for (const auto& entry : data_.types) names.push_back(entry.first);
  return names;
}

bool NSPasteboardItemMBS::HasType(const std::string& type) const {
  for (const auto& entry : data_.types) {
    if (entry.first == type) return true;
  }
  return false;
}

}  // namespace nolv::plugins
