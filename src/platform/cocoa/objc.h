#pragma once
// Object messaging in the manner of the Objective-C runtime, in plain C++.
//
// Native objects are NSObject subclasses reached through plain pointers (`id`) that the program never
// owns. A message is a selector plus arguments; objc_msgSend dispatches it to NSObject::receive. As in
// the runtime, a message to nil does nothing and answers nil, NO or 0 (an empty ObjCValue), so callers
// can chain sends without testing for nil. Selectors are interned: equal names give the same SEL.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace nolv::cocoa {

struct Selector;
using SEL = const Selector*;

// Interns a selector name ("undo:", "sharedApplication"); never answers nullptr.
SEL sel_registerName(std::string_view name);
// The same as sel_registerName, under the name the Foundation function has.
SEL NSSelectorFromString(std::string_view name);
// The name a selector was made from; "" for nullptr.
std::string_view sel_getName(SEL sel);

class NSObject;
using id = NSObject*;

// One argument or answer of a message. std::monostate is nil / NO / 0 / no answer.
using ObjCValue = std::variant<std::monostate, id, SEL, bool, std::int64_t, std::string>;

// Readers that treat a missing or differently typed value as nil, NO, 0 or "".
id AsId(const ObjCValue& value);
SEL AsSel(const ObjCValue& value);
bool AsBool(const ObjCValue& value);  // an id answers YES when not nil, an integer when not 0
std::int64_t AsInt(const ObjCValue& value);
std::string AsString(const ObjCValue& value);
// Argument `index` of a message, or nil when the sender passed fewer.
ObjCValue ArgAt(std::span<const ObjCValue> args, std::size_t index);

class NSObject {
 public:
  NSObject() = default;
  NSObject(const NSObject&) = delete;
  NSObject& operator=(const NSObject&) = delete;
  virtual ~NSObject();

  // The class name as NSClassFromString knows it ("NSMenuItem").
  virtual std::string_view ClassName() const = 0;
  // Whether the object implements the message. Every object responds to "respondsToSelector:".
  virtual bool RespondsToSelector(SEL sel) const;
  // Handles a message the object responds to. The default answers nothing.
  virtual ObjCValue Receive(SEL sel, std::span<const ObjCValue> args);
};

// Sends a message. A nil receiver answers an empty value; "respondsToSelector:" is answered for every
// object from RespondsToSelector; a message the receiver does not implement raises
// framework::RuntimeException ("unrecognized selector").
ObjCValue objc_msgSend(id receiver, SEL sel, std::initializer_list<ObjCValue> args = {});
// Convenience: the same with a selector name.
ObjCValue Send(id receiver, std::string_view selector, std::initializer_list<ObjCValue> args = {});

// Class objects. A class object is an NSObject whose messages are the class methods
// ("sharedApplication", "screens"). Stand-ins register theirs once; NSClassFromString answers nil for
// an unknown name.
void RegisterClass(std::string_view name, id classObject);
id NSClassFromString(std::string_view name);

// Objects made by a message ("UUID" answers a new NSUUID) are owned by the autorelease pool and live
// until the pool is drained: by the event loop after each event, and by tests at will.
id Autorelease(std::unique_ptr<NSObject> object);
void DrainAutoreleasePool();

}  // namespace nolv::cocoa
