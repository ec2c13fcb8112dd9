/*
 * One mutex-guarded map is keyed by library and function name. Every public call first loads the
 * built-in functions from cocoa::ForEachSystemFunction once, so registrations and removals act on
 * top of them. Reset clears the map and loads the built-ins again.
 */
#include "platform/framework/soft_declare.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/cocoa/system_functions.h"
#include "platform/framework/exceptions.h"

namespace nolv::framework {
namespace {

using Key = std::pair<std::string, std::string>;  // library, function

// filled records whether the built-ins have been loaded since the last reset.
struct Registry {
  std::mutex mutex;
  std::map<Key, SoftFunction> functions;
  bool filled = false;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Fills the built-in functions on first use. Called with the mutex held.
void FillOnce(Registry& registry) {
  if (registry.filled) return;
  // The callback writes into the map directly, because calling RegisterSoftFunction would lock the
  // same non-recursive mutex again.
  registry.filled = true;
  cocoa::ForEachSystemFunction([&registry](std::string_view library, std::string_view function,
                                           SoftFunction pointer) {
    // A repeated library and name pair replaces the earlier entry.
    registry.functions[Key(library, function)] = pointer;
  });
}

}  // namespace

void RegisterSoftFunction(std::string_view library, std::string_view function, SoftFunction pointer) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // The built-ins are loaded before the insert, so a later load never overwrites a replacement for
  // a built-in.
  FillOnce(registry);
  registry.functions[Key(library, function)] = pointer;
}

bool RemoveSoftFunction(std::string_view library, std::string_view function) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  FillOnce(registry);
  return registry.functions.erase(Key(library, function)) > 0;
}

void ResetSoftFunctions() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.functions.clear();
  // Clearing filled lets the load run again and restores only the built-ins.
  registry.filled = false;
  FillOnce(registry);
}

SoftFunction LookupSoftFunction(std::string_view library, std::string_view function) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  FillOnce(registry);
  const auto it = registry.functions.find(Key(library, function));
  // A null pointer counts as absent: registering nullptr makes lookups fail while the entry stays
  // in the map.
  if (it == registry.functions.end() || it->second == nullptr) {
    throw FunctionNotFoundException("Function \"" + std::string(function) + "\" not found in library \"" +
                                     std::string(library) + "\".");
  }
  return it->second;
}

}  // namespace nolv::framework
