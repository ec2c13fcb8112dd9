#pragma once
// Functions looked up by name in a named system library at run time ("NSClassFromString" in
// "AppKit"). The system libraries are stand-ins here: the cocoa layer registers what it offers, and
// a lookup of anything else fails the way a missing symbol would.

#include <string>
#include <string_view>

namespace nolv::framework {

// The registry's neutral function pointer type; a lookup converts it back to the real signature.
using SoftFunction = void (*)();

// Registers (or replaces) a function under its library and name.
void RegisterSoftFunction(std::string_view library, std::string_view function, SoftFunction pointer);
// Removes a function, so that looking it up fails. Answers whether it was there.
bool RemoveSoftFunction(std::string_view library, std::string_view function);
// Back to the functions the platform layer offers by itself (tests use this after removing one).
void ResetSoftFunctions();

// The function registered under library and name. Raises FunctionNotFoundException naming both
// when there is none.
SoftFunction LookupSoftFunction(std::string_view library, std::string_view function);

// The same, typed: SoftDeclare<cocoa::id(std::string_view)>("AppKit", "NSClassFromString").
template <typename Signature>
Signature* SoftDeclare(std::string_view library, std::string_view function) {
  return reinterpret_cast<Signature*>(LookupSoftFunction(library, function));
}

}  // namespace nolv::framework
