/*
 * Keeps the process-wide state of the messaging layer and dispatches messages: interned selectors,
 * registered class objects and the autorelease pool are all guarded by one mutex. objc_msgSend
 * answers an empty value for a nil receiver and answers respondsToSelector: itself. For any other
 * selector, RespondsToSelector gates Receive, so a Receive override only sees selectors its object
 * claims. Each registry sits in a function-local static, so it exists before any load-time
 * registration uses it.
 */
#include "platform/cocoa/objc.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/framework/exceptions.h"

namespace nolv::cocoa {

// A SEL points at one of these; interning makes pointer equality the same as name equality.
struct Selector {
  std::string name;
};

namespace {

std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<std::string, std::unique_ptr<Selector>, std::less<>>& Selectors() {
  static std::map<std::string, std::unique_ptr<Selector>, std::less<>> selectors;
  return selectors;
}

std::map<std::string, id, std::less<>>& Classes() {
  static std::map<std::string, id, std::less<>> classes;
  return classes;
}

std::vector<std::unique_ptr<NSObject>>& Pool() {
  static std::vector<std::unique_ptr<NSObject>> pool;
  return pool;
}

}  // namespace

SEL sel_registerName(std::string_view name) {
  std::lock_guard lock(RegistryMutex());
  auto& selectors = Selectors();
  auto it = selectors.find(name);
  if (it == selectors.end()) {
    // Each Selector lives on the heap, so a SEL handed out stays valid however the map changes.
    // The std::less<> comparator lets a string_view be looked up without building a std::string.
    it = selectors.emplace(std::string(name), std::make_unique<Selector>(Selector{std::string(name)})).first;
  }
  return it->second.get();
}

SEL NSSelectorFromString(std::string_view name) { return sel_registerName(name); }

std::string_view sel_getName(SEL sel) { return sel ? std::string_view(sel->name) : std::string_view(); }

id AsId(const ObjCValue& value) {
  const id* object = std::get_if<id>(&value);
  return object ? *object : nullptr;
}

SEL AsSel(const ObjCValue& value) {
  const SEL* sel = std::get_if<SEL>(&value);
  return sel ? *sel : nullptr;
}

// A string or SEL reads as NO, whatever its content.
bool AsBool(const ObjCValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) return *i != 0;
  if (const id* object = std::get_if<id>(&value)) return *object != nullptr;
  return false;
}

std::int64_t AsInt(const ObjCValue& value) {
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) return *i;
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  return 0;
}

std::string AsString(const ObjCValue& value) {
  const std::string* s = std::get_if<std::string>(&value);
  return s ? *s : std::string();
}

ObjCValue ArgAt(std::span<const ObjCValue> args, std::size_t index) {
  return index < args.size() ? args[index] : ObjCValue{};
}

NSObject::~NSObject() = default;

bool NSObject::RespondsToSelector(SEL sel) const {
  return sel == sel_registerName("respondsToSelector:");
}

ObjCValue NSObject::Receive(SEL, std::span<const ObjCValue>) { return {}; }

ObjCValue objc_msgSend(id receiver, SEL sel, std::initializer_list<ObjCValue> args) {
  if (receiver == nullptr) return {};
  static const SEL respondsTo = sel_registerName("respondsToSelector:");
  if (sel == respondsTo) {
    // With no argument the receiver is asked about a null SEL.
    return receiver->RespondsToSelector(args.size() > 0 ? AsSel(*args.begin()) : nullptr);
  }
  if (!receiver->RespondsToSelector(sel)) {
    // For example, `undo` sent to an NSScreen raises "-[NSScreen undo]: unrecognized selector sent
    // to instance".
    throw framework::RuntimeException("-[" + std::string(receiver->ClassName()) + " " +
                                      std::string(sel_getName(sel)) +
                                      "]: unrecognized selector sent to instance");
  }
  return receiver->Receive(sel, std::span<const ObjCValue>(args.begin(), args.size()));
}

ObjCValue Send(id receiver, std::string_view selector, std::initializer_list<ObjCValue> args) {
  return objc_msgSend(receiver, sel_registerName(selector), args);
}

// A second registration under the same name replaces the first. The registry only stores the
// pointer, so the earlier object is not destroyed.
void RegisterClass(std::string_view name, id classObject) {
  std::lock_guard lock(RegistryMutex());
  Classes()[std::string(name)] = classObject;
}

id NSClassFromString(std::string_view name) {
  std::lock_guard lock(RegistryMutex());
  auto& classes = Classes();
  auto it = classes.find(name);
  return it == classes.end() ? nullptr : it->second;
}

id Autorelease(std::unique_ptr<NSObject> object) {
  // The raw pointer is taken before the unique_ptr moves into the pool, which keeps the object
  // alive until the next drain.
  id raw = object.get();
  std::lock_guard lock(RegistryMutex());
  Pool().push_back(std::move(object));
  return raw;
}

void DrainAutoreleasePool() {
  // The pool is swapped out under the lock, and its objects are destroyed when `drained` leaves
  // scope, after the lock is released. A destructor that sends a message or autoreleases therefore
  // does not block on the same non-recursive mutex. Objects autoreleased meanwhile wait for the
  // next drain.
  std::vector<std::unique_ptr<NSObject>> drained;
  {
    std::lock_guard lock(RegistryMutex());
    drained.swap(Pool());
  }
}

}  // namespace nolv::cocoa
