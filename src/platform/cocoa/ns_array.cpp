/*
 * Backs NSArray's two messages with the wrapped vector: count answers its size, and objectAtIndex:
 * checks the index against that size before returning the entry.
 */
#include "platform/cocoa/ns_array.h"

#include <string>

#include "platform/framework/exceptions.h"

namespace nolv::cocoa {

bool NSArray::RespondsToSelector(SEL sel) const {
  return sel == sel_registerName("count") || sel == sel_registerName("objectAtIndex:") ||
         NSObject::RespondsToSelector(sel);
}

ObjCValue NSArray::Receive(SEL sel, std::span<const ObjCValue> args) {
  if (sel == sel_registerName("count")) return static_cast<std::int64_t>(objects_.size());
  if (sel == sel_registerName("objectAtIndex:")) {
    const std::int64_t index = AsInt(ArgAt(args, 0));
    // The negative case is tested before the cast to size_t, so a negative index cannot wrap into
    // range; index 3 on three entries raises with "beyond bounds [0 .. 3)".
    if (index < 0 || static_cast<std::size_t>(index) >= objects_.size()) {
      throw framework::OutOfBoundsException("-[NSArray objectAtIndex:]: index " + std::to_string(index) +
                                            " beyond bounds [0 .. " + std::to_string(objects_.size()) +
                                            ")");
    }
    return objects_[static_cast<std::size_t>(index)];
  }
  return {};
}

}  // namespace nolv::cocoa
