#pragma once
// NSUUID: the class object "NSUUID" answers "UUID" with a new random UUID object (autoreleased);
// a UUID object answers "UUIDString" with its 36-character upper-case text form.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cocoa/objc.h"

namespace nolv::cocoa {

class NSUUID : public NSObject {
 public:
  // A new random (version 4) UUID.
  NSUUID();

  std::string_view ClassName() const override { return "NSUUID"; }
  bool RespondsToSelector(SEL sel) const override;
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override;

  // "E621E1F8-C36C-495A-93FC-0C247A3E6E5F": groups of 8, 4, 4, 4 and 12 upper-case hex digits.
  std::string UUIDString() const;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

// Registers the class objects of the Foundation stand-ins ("NSUUID") for NSClassFromString. Safe to
// call more than once.
void RegisterFoundationClasses();

}  // namespace nolv::cocoa
