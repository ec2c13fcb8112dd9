/*
 * Checks JSONItem, a JSON value that starts as an empty object. Members are read and written by
 * name through Value and HasName, ToString writes compact or indented text, and Load replaces the
 * whole content. Load parses strictly and throws JSONException on bad text or on nesting deeper
 * than kMaxDepth, leaving the previous content in place; blank text loads as an empty object. A
 * value that is valid JSON but not an object loads, yet member access on it throws.
 */
#include "platform/framework/jsonitem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/exceptions.h"

namespace nolv::framework {
namespace {

TEST(JSONItemTest, StartsAsAnEmptyCompactObject) {
  JSONItem item;
  EXPECT_TRUE(item.Compact);
  EXPECT_EQ(item.ToString(), "{}");
  EXPECT_FALSE(item.HasName(""));
  EXPECT_FALSE(item.HasName("FKey"));
  // Reading a missing member throws rather than returning an empty Variant.
  EXPECT_THROW(item.Value("FKey"), JSONException);
}

TEST(JSONItemTest, ValueAssignmentAddsOrReplacesKeepingTheType) {
  JSONItem item;
  item.Value("IsWarning", Variant(true));
  item.Value("FKey", Variant("F14"));
  item.Value("FKey", Variant("F3"));
  // The empty string is a usable member name.
  item.Value("", Variant(1));
  // Replacing FKey keeps one member; ToString writes members sorted by name, "" before FKey before
  // IsWarning, not in the order they were added.
  EXPECT_TRUE(item.HasName("IsWarning"));
  EXPECT_TRUE(item.HasName(""));
  EXPECT_EQ(item.Value("FKey"), Variant("F3"));
  EXPECT_EQ(item.Value("IsWarning").Type(), Variant::Types::Boolean);
  // A Boolean is written as a JSON Boolean, a text as a JSON string.
  EXPECT_EQ(item.ToString(), "{\"\":1,\"FKey\":\"F3\",\"IsWarning\":true}");
}

TEST(JSONItemTest, ExpandedFormIsIndentedAndReadsBack) {
  JSONItem item;
  item.Compact = false;
  item.Value("FKey", Variant("F14"));
  item.Value("Modifiers", Variant("command,shift"));
  const std::string text = item.ToString();
  // Indented form: two spaces per level, a space after each colon, and no trailing line break.
  EXPECT_EQ(text, "{\n  \"FKey\": \"F14\",\n  \"Modifiers\": \"command,shift\"\n}");

  JSONItem copy;
  copy.Load(text);
  // The written text reads back to the same parsed value.
  EXPECT_EQ(copy.JSON(), item.JSON());
}

TEST(JSONItemTest, LoadAcceptsAnyLayoutAndBlankText) {
  struct Case {
    const char* label;
    std::string text;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"empty", "", {}},
      {"white space only", " \t\r\n\n ", {}},
      {"compact", "{\"a\":1,\"b\":null}", {"a", "b"}},
      {"spread out", "\n{\n\t\"a\" :\r\n 1 }\n\n", {"a"}},
      {"byte order mark", "\xEF\xBB\xBF{\"a\":true}", {"a"}},
      {"byte order mark alone", "\xEF\xBB\xBF\n", {}},
      {"unicode key", "{\"\xE6\x97\xA5\\u672c\":\"x\"}", {"\xE6\x97\xA5\xE6\x9C\xAC"}},
      {"brackets inside a string", "{\"a\":\"[[[{{{\\\"]]\"}", {"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    JSONItem item;
    item.Value("before", Variant(true));
    ASSERT_NO_THROW(item.Load(c.text));
    EXPECT_FALSE(item.HasName("before"));  // the whole content is replaced
    EXPECT_EQ(item.JSON().size(), c.names.size());
    for (const auto& name : c.names) EXPECT_TRUE(item.HasName(name)) << name;
  }
}

TEST(JSONItemTest, InvalidTextRaisesAndLeavesTheContent) {
  // Each must be refused: unclosed objects and trailing commas, single quotes, two values or
  // trailing text, comments, a truncated literal, invalid UTF-8 inside or outside strings, a raw
  // control character, and an unterminated string.
  const std::vector<std::string> texts = {
      "{",
      "{\"a\":}",
      "{\"a\":1,}",
      "{'a':1}",
      "{} {}",
      "{\"a\":1} x",
      "nul",
      "\xFF",
      "{\"a\":\"\xFF\"}",             // not UTF-8 inside a string
      std::string("{\"a\":1}\0", 8),  // a NUL byte after the object
      "{\"a\":\"line\nbreak\"}",      // raw control character inside a string
      "/* comment */ {}",
      "\"unterminated",
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    JSONItem item;
    item.Value("keep", Variant("me"));
    EXPECT_THROW(item.Load(text), JSONException);
    // The failed Load must leave the earlier member as the only content.
    EXPECT_EQ(item.Value("keep"), Variant("me"));
    EXPECT_EQ(item.JSON().size(), 1u);
  }
}

// Array, number, string, true and null all load. HasName is false for any name, reading or writing
// a member throws, with the read error mentioning not an object, and ToString gives the loaded
// text back unchanged.
TEST(JSONItemTest, ValidJSONThatIsNotAnObjectLoadsButHasNoMembers) {
  const std::vector<std::string> texts = {"[1,2]", "[]", "42", "-0.5", "\"text\"", "true", "null"};
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    JSONItem item;
    ASSERT_NO_THROW(item.Load(text));
    EXPECT_FALSE(item.HasName("FKey"));
    EXPECT_FALSE(item.HasName("0"));
    try {
      static_cast<void>(item.Value("FKey"));
      ADD_FAILURE() << "reading a member of a non-object must raise";
    } catch (const JSONException& e) {
      EXPECT_NE(e.Message.find("not an object"), std::string::npos) << e.Message;
    }
    EXPECT_THROW(item.Value("FKey", Variant(true)), JSONException);
    EXPECT_EQ(item.ToString(), text);  // the value itself is kept as loaded
  }
}

TEST(JSONItemTest, DeepNestingIsRefusedWithoutCrashing) {
  const std::size_t limit = JSONItem::kMaxDepth;
  // depth opening brackets then as many closing ones; depth 2 gives [[]].
  auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };

  JSONItem item;
  // Exactly kMaxDepth levels still loads.
  ASSERT_NO_THROW(item.Load(nested(limit)));
  EXPECT_FALSE(item.ToString().empty());

  for (const std::size_t depth : {limit + 1, std::size_t{1000000}}) {
    SCOPED_TRACE(depth);
    JSONItem refused;
    EXPECT_THROW(refused.Load(nested(depth)), JSONException);
    // A run of unclosed braces at the same depths is refused too, and the item keeps its initial
    // empty object.
    EXPECT_THROW(refused.Load(std::string(depth, '{')), JSONException);
    EXPECT_EQ(refused.ToString(), "{}");
  }
}

TEST(JSONItemTest, HugeTextLoads) {
  // 100 MiB of padding inside one string member; the member after it must still be found, and a
  // Load of 100 MiB of spaces counts as blank text and empties the item.
  const std::size_t size = 100u * 1024 * 1024;
  std::string text = "{\"pad\":\"";
  text.append(size, 'x');
  text += "\",\"FKey\":\"F2\"}";
  JSONItem item;
  ASSERT_NO_THROW(item.Load(text));
  EXPECT_EQ(item.Value("FKey"), Variant("F2"));
  EXPECT_EQ(item.Value("pad").StringValue().size(), size);

  std::string blanks(size, ' ');
  ASSERT_NO_THROW(item.Load(blanks));
  EXPECT_EQ(item.ToString(), "{}");
}

TEST(JSONItemTest, ToStringNeverRaisesOnTextThatIsNotUTF8) {
  JSONItem item;
  // The literal is split after \xFF so that b is not read as another hex digit of the escape.
  item.Value("bad", Variant(std::string("a\xFF"
                                        "b")));
  std::string text;
  ASSERT_NO_THROW(text = item.ToString());
  JSONItem back;
  ASSERT_NO_THROW(back.Load(text));  // what is written reads back
  // ToString replaced the bad byte with a valid three-byte UTF-8 sequence, so the text loads, and
  // a and b keep their places around it.
  EXPECT_EQ(back.Value("bad"), Variant("a\xEF\xBF\xBD"
                                       "b"));
}

}  // namespace
}  // namespace nolv::framework
