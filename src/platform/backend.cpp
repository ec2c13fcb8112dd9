/*
 * Keeps the process's one installed backend in a function-local static pointer; CurrentBackend
 * raises when it is empty, and HasBackend lets callers check first.
 */
#include "platform/backend.h"

#include "platform/framework/exceptions.h"

namespace nolv::platform {

namespace {
std::unique_ptr<Backend>& Installed() {
  // A function-local static is initialised on first use, so installing or querying works whatever
  // the order of static initialisation.
  static std::unique_ptr<Backend> backend;
  return backend;
}
}  // namespace

Backend& CurrentBackend() {
  auto& backend = Installed();
  if (!backend) throw framework::RuntimeException("No platform backend is installed.");
  return *backend;
}

bool HasBackend() { return Installed() != nullptr; }

void InstallBackend(std::unique_ptr<Backend> backend) { Installed() = std::move(backend); }

}  // namespace nolv::platform
