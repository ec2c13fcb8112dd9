#pragma once
#include <vector>

#include "platform/services/responder_service.h"

namespace nolv::headless {

// The responder chain as the test defines it (first responder first). Objects are not owned.
class HeadlessResponders : public platform::ResponderService {
 public:
  std::vector<cocoa::id> ResponderChain() override { return chain_; }

  // Control interface.
  void SetChain(std::vector<cocoa::id> chain) { chain_ = std::move(chain); }

 private:
  std::vector<cocoa::id> chain_;
};

}  // namespace nolv::headless
