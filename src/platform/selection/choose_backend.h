#pragma once
// The composition root's one decision: which backend this process installs.

#include <memory>

#include "platform/backend.h"

namespace nolv::platform {

// Makes the backend that ChooseBackendName names. Raises framework::RuntimeException for an unknown
// name, or for "qt" in a build without the Qt backend.
std::unique_ptr<Backend> ChooseBackend(int argc, char** argv);

}  // namespace nolv::platform
