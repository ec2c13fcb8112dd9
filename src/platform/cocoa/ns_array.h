#pragma once
// An immutable list of native objects, as `screens` answers it: `count` and `objectAtIndex:`.

#include <string_view>
#include <vector>

#include "platform/cocoa/objc.h"

namespace nolv::cocoa {

class NSArray : public NSObject {
 public:
  explicit NSArray(std::vector<id> objects) : objects_(std::move(objects)) {}

  std::string_view ClassName() const override { return "NSArray"; }
  bool RespondsToSelector(SEL sel) const override;
  // `count` answers the number of entries; `objectAtIndex:` the entry, and raises
  // framework::OutOfBoundsException for an index past the end, as Cocoa raises its range exception.
  ObjCValue Receive(SEL sel, std::span<const ObjCValue> args) override;

  const std::vector<id>& Objects() const { return objects_; }

 private:
  std::vector<id> objects_;
};

}  // namespace nolv::cocoa
