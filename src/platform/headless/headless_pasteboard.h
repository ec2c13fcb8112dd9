#pragma once
#include "platform/services/pasteboard_service.h"

namespace nolv::headless {

// The general pasteboard in process. (Placeholder: always empty, refuses nothing, keeps nothing.)
class HeadlessPasteboard : public platform::PasteboardService {
 public:
  std::vector<platform::PasteboardItemData> Items() override { return {}; }
  long ClearContents() override { return 0; }
  bool WriteItems(const std::vector<platform::PasteboardItemData>&) override { return true; }
};

}  // namespace nolv::headless
