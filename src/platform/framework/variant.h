#pragma once
// A variant: one JSON value (null, Boolean, number, text, object or array), as the preferences
// store hands values in and out.
//
// Conversions, defined for every type so that a hand-edited preferences file cannot make them fail:
//
// | held value        | BooleanValue                         | StringValue                        |
// |-------------------|--------------------------------------|------------------------------------|
// | null              | false                                | ""                                 |
// | Boolean           | the value                            | "true" / "false"                   |
// | integer / double  | true when non-zero (NaN is false)    | the number as JSON writes it       |
// | text              | true only for "true" (ASCII case and | the text                           |
// |                   | surrounding white space ignored)     |                                    |
// | object / array    | false                                | the compact JSON text              |
//
// IntegerValue and DoubleValue: null, object and array give 0; Booleans 0 or 1; a text is read as
// Val reads it ("12abc" gives 12, "abc" gives 0); a double is truncated toward zero and clamped to
// the int64 range for IntegerValue (NaN gives 0).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace nolv::framework {

class Variant {
 public:
  enum class Types { Null, Boolean, Integer, Double, Text, Object, Array };

  Variant() = default;  // null
  Variant(bool value) : mValue(value) {}
  Variant(int value) : mValue(static_cast<std::int64_t>(value)) {}
  Variant(std::int64_t value) : mValue(value) {}
  Variant(double value) : mValue(value) {}
  Variant(const char* value) : mValue(std::string(value == nullptr ? "" : value)) {}
  Variant(std::string value) : mValue(std::move(value)) {}
  Variant(std::string_view value) : mValue(std::string(value)) {}
  // Any JSON value, objects and arrays included.
  static Variant FromJSON(nlohmann::json value);

  Types Type() const;
  bool IsNull() const { return mValue.is_null(); }

  bool BooleanValue() const;
  std::string StringValue() const;
  std::int64_t IntegerValue() const;
  double DoubleValue() const;

  // The JSON value held.
  const nlohmann::json& JSON() const { return mValue; }

  // Same type and same value (an integer 1 and a double 1.0 are equal, as JSON compares them).
  friend bool operator==(const Variant& a, const Variant& b) { return a.mValue == b.mValue; }

 private:
  nlohmann::json mValue;
};

}  // namespace nolv::framework
