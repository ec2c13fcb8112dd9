#include "platform/cocoa/system_functions.h"

#include "platform/cocoa/nsuuid.h"
#include "platform/cocoa/objc.h"

namespace nolv::cocoa {
namespace {

using Neutral = void (*)();

// NSClassFromString as reached through AppKit. The Foundation classes this layer implements itself
// are registered before the first lookup, so that a class asked for by name is always there.
id AppKitNSClassFromString(std::string_view name) {
  RegisterFoundationClasses();
  return NSClassFromString(name);
}

}  // namespace

void ForEachSystemFunction(
    const std::function<void(std::string_view library, std::string_view function, void (*pointer)())>&
        visit) {
  visit("AppKit", "NSClassFromString", reinterpret_cast<Neutral>(&AppKitNSClassFromString));
  visit("Foundation", "NSClassFromString", reinterpret_cast<Neutral>(&AppKitNSClassFromString));
}

}  // namespace nolv::cocoa
