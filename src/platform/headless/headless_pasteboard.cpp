/*
 * Holds the pasteboard items in memory and appends each program call (read, clear, write or
 * refused write) to an operation log. Test-side Put calls change the contents and change count
 * without logging anything.
 */
#include "platform/headless/headless_pasteboard.h"

#include <algorithm>

namespace nolv::headless {

std::vector<platform::PasteboardItemData> HeadlessPasteboard::Items() {
  operations_.push_back(Operation::Read);
  return items_;
}

long HeadlessPasteboard::ClearContents() {
  operations_.push_back(Operation::Clear);
  items_.clear();
  // Each clear, accepted write and test Put raises the change count by one; clear answers the new
  // value.
  return ++changeCount_;
}

bool HeadlessPasteboard::WriteItems(const std::vector<platform::PasteboardItemData>& items) {
  // A positive failWrites_ counts down to 0, while a negative one never changes, so every later
  // write fails.
  if (failWrites_ != 0) {
    if (failWrites_ > 0) --failWrites_;
    operations_.push_back(Operation::RefusedWrite);
    return false;
  }
  operations_.push_back(Operation::Write);
  items_ = items;
  ++changeCount_;
  return true;
}

void HeadlessPasteboard::Put(std::vector<platform::PasteboardItemData> items) {
  items_ = std::move(items);
  ++changeCount_;
}

void HeadlessPasteboard::PutData(const std::string& type, const std::string& bytes) {
  Put({platform::PasteboardItemData{{{type, bytes}}}});
}

void HeadlessPasteboard::PutText(const std::string& text) { PutData(platform::kPlainTextType, text); }

std::string HeadlessPasteboard::Text() const {
  for (const auto& item : items_) {
    for (const auto& [type, bytes] : item.types) {
      // Items are scanned in order and types within each, and the first plain-text match wins.
      if (type == platform::kPlainTextType) return bytes;
    }
  }
  return std::string();
}

int HeadlessPasteboard::Count(Operation operation) const {
  return static_cast<int>(std::count(operations_.begin(), operations_.end(), operation));
}

int HeadlessPasteboard::ClearCount() const { return Count(Operation::Clear); }
int HeadlessPasteboard::WriteCount() const { return Count(Operation::Write); }

}  // namespace nolv::headless
