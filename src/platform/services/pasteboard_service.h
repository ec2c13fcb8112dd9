#pragma once
#include <string>
#include <utility>
#include <vector>

namespace nolv::platform {

// The plain-text type, as the pasteboard stand-in names it.
inline constexpr const char* kPlainTextType = "public.utf8-plain-text";

// One pasteboard item: data (raw bytes) per type, in the order the types were set.
struct PasteboardItemData {
  std::vector<std::pair<std::string, std::string>> types;
};

// The general pasteboard (the CLIPBOARD selection on X11).
class PasteboardService {
 public:
  virtual ~PasteboardService() = default;
  // The items on the pasteboard now; empty when it holds nothing or cannot be read.
  virtual std::vector<PasteboardItemData> Items() = 0;
  // Empties the pasteboard; answers the new change count.
  virtual long ClearContents() = 0;
  // Replaces the pasteboard's items; false when the system refused them.
  virtual bool WriteItems(const std::vector<PasteboardItemData>& items) = 0;
};

}  // namespace nolv::platform
