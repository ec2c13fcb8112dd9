#include "platform/cocoa/nsuuid.h"

#include <uuid/uuid.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>

namespace nolv::cocoa {
namespace {

SEL UUIDSelector() {
  static const SEL sel = sel_registerName("UUID");
  return sel;
}

SEL UUIDStringSelector() {
  static const SEL sel = sel_registerName("UUIDString");
  return sel;
}

// The class object: its one message makes a new UUID.
class NSUUIDClass : public NSObject {
 public:
  std::string_view ClassName() const override { return "NSUUID"; }
  bool RespondsToSelector(SEL sel) const override {
    return sel == UUIDSelector() || NSObject::RespondsToSelector(sel);
  }
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override {
    if (sel == UUIDSelector()) return Autorelease(std::make_unique<NSUUID>());
    return NSObject::Receive(sel, args);
  }
};

}  // namespace

NSUUID::NSUUID() {
  uuid_t uuid;
  uuid_generate_random(uuid);
  std::copy(std::begin(uuid), std::end(uuid), bytes_.begin());
}

bool NSUUID::RespondsToSelector(SEL sel) const {
  return sel == UUIDStringSelector() || NSObject::RespondsToSelector(sel);
}

ObjCValue NSUUID::Receive(SEL sel, std::span<const ObjCValue> args) {
  if (sel == UUIDStringSelector()) return UUIDString();
  return NSObject::Receive(sel, args);
}

std::string NSUUID::UUIDString() const {
  uuid_t uuid;
  std::copy(bytes_.begin(), bytes_.end(), std::begin(uuid));
  char text[37];
  uuid_unparse_upper(uuid, text);
  return std::string(text, 36);
}

void RegisterFoundationClasses() {
  // The class object lives as long as the process, as class objects do.
  static NSUUIDClass* const uuidClass = new NSUUIDClass();
  RegisterClass("NSUUID", uuidClass);
}

namespace {

// Registered at load too, like the other class objects, whenever this file is linked in.
[[maybe_unused]] const bool kRegistered = [] {
  RegisterFoundationClasses();
  return true;
}();

}  // namespace

}  // namespace nolv::cocoa
