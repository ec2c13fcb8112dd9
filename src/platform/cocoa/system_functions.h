#pragma once
// The functions of the system libraries that the platform layer offers for lookup by name at run
// time (framework::SoftDeclare).

#include <functional>
#include <string_view>

namespace nolv::cocoa {

// Calls visit once for every offered function: ("AppKit", "NSClassFromString", ...).
void ForEachSystemFunction(
    const std::function<void(std::string_view library, std::string_view function, void (*pointer)())>&
        visit);

}  // namespace nolv::cocoa
