#pragma once
// The framework's JSON class over nlohmann/json. A JSONItem holds one JSON value, an empty object
// when constructed. Load accepts any valid JSON text (also an array, number or text at the top);
// the member operations (HasName, Value) work on objects: on any other value HasName answers false
// and Value raises JSONException.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/framework/variant.h"

namespace nolv::framework {

class JSONItem {
 public:
  // Texts nested deeper than this are refused by Load: writing and copying such a value would
  // recurse once per level.
  static constexpr std::size_t kMaxDepth = 512;

  JSONItem() : mValue(nlohmann::json::object()) {}

  // True: ToString gives the one-line form; false: the expanded form, indented by two spaces.
  bool Compact = true;

  // True when the item is an object holding a member of that name, whatever its value.
  bool HasName(std::string_view name) const;
  // The member's value. Raises JSONException when the item is not an object or has no such member.
  Variant Value(std::string_view name) const;
  // Adds the member or replaces its value. Raises JSONException when the item is not an object.
  void Value(std::string_view name, const Variant& value);

  // Replaces the whole content with the parsed text (a leading UTF-8 byte order mark is skipped).
  // Empty text, or text of JSON white space only, gives an empty object. Raises JSONException, with the content left unchanged, for text that is
  // not valid JSON (a raw NUL byte anywhere included) or nests deeper than kMaxDepth.
  void Load(std::string_view text);

  // The JSON text of the content, compact or expanded as Compact says. A text value that is not
  // valid UTF-8 is written with U+FFFD in place of the bad bytes rather than failing.
  std::string ToString() const;

  // The JSON value held.
  const nlohmann::json& JSON() const { return mValue; }

 private:
  nlohmann::json mValue;
};

}  // namespace nolv::framework
