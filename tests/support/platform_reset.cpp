#include "platform/backend.h"
#include "support/test_environment.h"

namespace nolv::testing {

// Replaced by the headless backend's reset once it exists.
void ResetPlatform() { platform::InstallBackend(nullptr); }

}  // namespace nolv::testing
