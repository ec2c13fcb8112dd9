#pragma once
#include "platform/services/responder_service.h"

namespace nolv::qt {

class QtResponders : public platform::ResponderService {
 public:
  std::vector<cocoa::id> ResponderChain() override { return {}; }
};

}  // namespace nolv::qt
