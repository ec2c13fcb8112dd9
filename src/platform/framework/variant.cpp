/*
 * Converts a variant's single nlohmann::json value into the framework's types. Type maps the JSON
 * kind to Types: signed and unsigned integers both become Integer, and any kind not listed becomes
 * Null. Each conversion switches on Type and has a fallback for every case, so no stored value can
 * make it raise. Texts are trimmed and matched for BooleanValue and read with Val for numbers.
 * Doubles pass through ClampToInt64 before becoming an int64.
 */
#include "platform/framework/variant.h"

#include <cmath>
#include <limits>

#include "platform/framework/text.h"

namespace nolv::framework {

namespace {

bool IsAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool TextMeansTrue(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  // After trimming, only a four-byte text can match; " TRUE\n" trims to "TRUE" and lowers to
  // "true".
  if (text.size() != 4) return false;
  const char* word = "true";
  for (std::size_t i = 0; i < 4; ++i) {
    char c = text[i];
    // Only ASCII capitals are lowered; every other byte must already match.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

std::int64_t ClampToInt64(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  // -2^63 itself fits, hence the strict comparison; 9.3e18 gives INT64_MAX.
  if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
  // The cast truncates toward zero: -2.7 gives -2.
  return static_cast<std::int64_t>(value);
}

}  // namespace

Variant Variant::FromJSON(nlohmann::json value) {
  Variant v;
  v.mValue = std::move(value);
  return v;
}

Variant::Types Variant::Type() const {
  switch (mValue.type()) {
    case nlohmann::json::value_t::boolean:
      return Types::Boolean;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return Types::Integer;
    case nlohmann::json::value_t::number_float:
      return Types::Double;
    case nlohmann::json::value_t::string:
      return Types::Text;
    case nlohmann::json::value_t::object:
      return Types::Object;
    case nlohmann::json::value_t::array:
      return Types::Array;
    // Null and any other JSON kind.
    default:
      return Types::Null;
  }
}

bool Variant::BooleanValue() const {
  switch (Type()) {
    case Types::Boolean:
      return mValue.get<bool>();
    case Types::Integer:
      // Unsigned values are read as uint64, so numbers above INT64_MAX still test as non-zero.
      return mValue.is_number_unsigned() ? mValue.get<std::uint64_t>() != 0
                                         : mValue.get<std::int64_t>() != 0;
    case Types::Double: {
      const double d = mValue.get<double>();
      // NaN is unequal to 0.0, so it needs its own test to give false.
      return !std::isnan(d) && d != 0.0;
    }
    case Types::Text:
      return TextMeansTrue(mValue.get_ref<const std::string&>());
    default:
      return false;
  }
}

std::string Variant::StringValue() const {
  switch (Type()) {
    case Types::Null:
      return {};
    case Types::Text:
      return mValue.get<std::string>();
    default:
      // Numbers, Booleans and containers as JSON writes them; never raise on odd text inside.
      return mValue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

std::int64_t Variant::IntegerValue() const {
  switch (Type()) {
    case Types::Boolean:
      return mValue.get<bool>() ? 1 : 0;
    case Types::Integer:
      if (mValue.is_number_unsigned()) {
        const auto u = mValue.get<std::uint64_t>();
        // For example, 2^64 - 1 clamps to INT64_MAX.
        return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(u);
      }
      return mValue.get<std::int64_t>();
    case Types::Double:
      return ClampToInt64(mValue.get<double>());
    case Types::Text:
      // Val may give an infinity for a huge number; the clamp turns it into the int64 limit.
      return ClampToInt64(Val(mValue.get_ref<const std::string&>()));
    default:
      return 0;
  }
}

double Variant::DoubleValue() const {
  switch (Type()) {
    case Types::Boolean:
      return mValue.get<bool>() ? 1.0 : 0.0;
    case Types::Integer:
    case Types::Double:
      // Integer kinds are converted as well; values past 2^53 round to the nearest double.
      return mValue.get<double>();
    case Types::Text:
      return Val(mValue.get_ref<const std::string&>());
    default:
      return 0.0;
  }
}

}  // namespace nolv::framework
