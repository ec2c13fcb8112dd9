#include "platform/framework/runtime.h"
#include "platform/headless/headless_backend.h"
#include "support/test_environment.h"

namespace nolv::testing {

// Module state goes back to program start first (the finalisers may still release registrations
// through the old backend), then a fresh backend replaces the old one.
void ResetPlatform() {
  framework::RunFinalizers();
  headless::InstallHeadlessBackend();
}

}  // namespace nolv::testing
