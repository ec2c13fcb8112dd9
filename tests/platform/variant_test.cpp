/*
 * Checks which type a Variant reports and how each type converts to Boolean, text and integer,
 * what happens to numbers and text at the edges, and how two Variants compare. The main test is
 * driven by ConversionCase rows, and SCOPED_TRACE attaches each row's label to any failure.
 * Containers built with FromJSON read as false and 0, and as their JSON text.
 */
#include "platform/framework/variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace nolv::framework {
namespace {

using Types = Variant::Types;

// One row per value: the type it must report and the results BooleanValue, StringValue and
// IntegerValue must give.
struct ConversionCase {
  const char* label;
  Variant value;
  Types type;
  bool boolean;
  std::string text;
  std::int64_t integer;
};

// Text is true only for the word true in any case, with surrounding blanks ignored, and its
// integer comes from its leading number, so 12abc gives 12 and F14 gives 0. Doubles truncate
// toward zero and clamp to the int64 range: -2.9 gives -2 and 1e300 gives the maximum.
TEST(VariantTest, ConversionsAreDefinedForEveryType) {
  const std::vector<ConversionCase> cases = {
      {"null", Variant(), Types::Null, false, "", 0},
      {"true", Variant(true), Types::Boolean, true, "true", 1},
      {"false", Variant(false), Types::Boolean, false, "false", 0},
      {"zero", Variant(0), Types::Integer, false, "0", 0},
      {"negative", Variant(-3), Types::Integer, true, "-3", -3},
      {"double", Variant(2.5), Types::Double, true, "2.5", 2},
      {"negative double truncates toward zero", Variant(-2.9), Types::Double, true, "-2.9", -2},
      {"zero double", Variant(0.0), Types::Double, false, "0.0", 0},
      {"huge double clamps", Variant(1e300), Types::Double, true, "1e+300",
       std::numeric_limits<std::int64_t>::max()},
      {"text true", Variant("true"), Types::Text, true, "true", 0},
      {"text TRUE with blanks", Variant(" TRUE\n"), Types::Text, true, " TRUE\n", 0},
      {"text false", Variant("false"), Types::Text, false, "false", 0},
      {"text 1 is no Boolean word", Variant("1"), Types::Text, false, "1", 1},
      {"text yes", Variant("yes"), Types::Text, false, "yes", 0},
      {"text with number prefix", Variant("12abc"), Types::Text, false, "12abc", 12},
      {"empty text", Variant(""), Types::Text, false, "", 0},
      {"F14", Variant(std::string("F14")), Types::Text, false, "F14", 0},
      {"object", Variant::FromJSON(nlohmann::json{{"a", 1}}), Types::Object, false, "{\"a\":1}", 0},
      {"empty array", Variant::FromJSON(nlohmann::json::array()), Types::Array, false, "[]", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.value.Type(), c.type);
    EXPECT_EQ(c.value.BooleanValue(), c.boolean);
    EXPECT_EQ(c.value.StringValue(), c.text);
    EXPECT_EQ(c.value.IntegerValue(), c.integer);
  }
}

// The largest uint64 stays an Integer and keeps all its digits as text, but IntegerValue clamps it
// to the int64 maximum. NaN converts to false and 0, and text too large for a double clamps to the
// maximum.
TEST(VariantTest, NumbersAtTheEdgesDoNotOverflow) {
  const auto big = Variant::FromJSON(nlohmann::json(std::numeric_limits<std::uint64_t>::max()));
  EXPECT_EQ(big.Type(), Types::Integer);
  EXPECT_TRUE(big.BooleanValue());
  EXPECT_EQ(big.IntegerValue(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(big.StringValue(), "18446744073709551615");

  const Variant nan(std::nan(""));
  EXPECT_FALSE(nan.BooleanValue());
  EXPECT_EQ(nan.IntegerValue(), 0);
  EXPECT_EQ(Variant(-1e300).IntegerValue(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Variant("1e999").IntegerValue(), std::numeric_limits<std::int64_t>::max());
}

TEST(VariantTest, TextWithInvalidUTF8ConvertsWithoutRaising) {
  const Variant bad(std::string("a\xFF"));
  EXPECT_EQ(bad.StringValue(), "a\xFF");  // a text comes back as it is
  const auto inArray = Variant::FromJSON(nlohmann::json::array({std::string("a\xFF")}));
  // Inside a container the bad byte is written as U+FFFD, the rest as it is.
  EXPECT_EQ(inArray.StringValue(), "[\"a\xEF\xBF\xBD\"]");
}

// Equality needs the same kind and value, so true differs from the text true and Null from empty
// text, but Integer 1 and Double 1.0 are expected to compare equal.
TEST(VariantTest, EqualityComparesTypeAndValue) {
  EXPECT_EQ(Variant(true), Variant(true));
  EXPECT_NE(Variant(true), Variant("true"));
  EXPECT_NE(Variant(), Variant(""));
  EXPECT_EQ(Variant(1), Variant(1.0));
}

}  // namespace
}  // namespace nolv::framework
