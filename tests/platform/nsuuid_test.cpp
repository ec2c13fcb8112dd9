/*
 * Tests the NSUUID class installed by RegisterFoundationClasses, reached only by name and by
 * message strings through Send. The tests cover the format, version and uniqueness of the
 * UUIDString values, repeated registration, and messages sent to nil or to the class itself.
 */
#include "platform/cocoa/nsuuid.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "platform/cocoa/objc.h"

namespace nolv::cocoa {
namespace {

// The text must be 36 characters long, with hyphens at exactly indexes 8, 13, 18 and 23 and only
// 0-9 or A-F elsewhere, so lower-case hex fails. The cast to unsigned char keeps isdigit defined
// for bytes above 127.
bool IsUpperCaseUuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[i];
    if (hyphen != (c == '-')) return false;
    if (!hyphen && !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

TEST(NSUUIDTest, ClassAnswersNewRandomUuids) {
  RegisterFoundationClasses();
  const id uuidClass = NSClassFromString("NSUUID");
  ASSERT_NE(uuidClass, nullptr);
  std::set<std::string> seen;
  // Each "UUID" message must give a new object. Its UUIDString must be stable across calls, and
  // all 100 strings must differ.
  for (int i = 0; i < 100; ++i) {
    const id uuid = AsId(Send(uuidClass, "UUID"));
    ASSERT_NE(uuid, nullptr);
    EXPECT_EQ(uuid->ClassName(), "NSUUID");
    const std::string text = AsString(Send(uuid, "UUIDString"));
    EXPECT_TRUE(IsUpperCaseUuid(text)) << text;
    EXPECT_EQ(text[14], '4') << "version 4 (random): " << text;
    EXPECT_EQ(AsString(Send(uuid, "UUIDString")), text) << "one object, one UUID";
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 100u);
  // Objects created by the "UUID" messages are released here, once the loop no longer uses them.
  DrainAutoreleasePool();
}

TEST(NSUUIDTest, RegisteringTwiceKeepsOneClass) {
  RegisterFoundationClasses();
  const id first = NSClassFromString("NSUUID");
  // A second registration must keep the same class object rather than replace it.
  RegisterFoundationClasses();
  EXPECT_EQ(NSClassFromString("NSUUID"), first);
}

TEST(NSUUIDTest, MessagesToNilAnswerEmpty) {
  // A message to nil answers an empty result, which AsString reads as "".
  EXPECT_EQ(AsString(Send(nullptr, "UUIDString")), "");
  RegisterFoundationClasses();
  // The class object itself has no UUIDString; an unknown message is an error, not a silent "".
  EXPECT_FALSE(AsBool(Send(NSClassFromString("NSUUID"), "respondsToSelector:",
                           {sel_registerName("UUIDString")})));
}

}  // namespace
}  // namespace nolv::cocoa
