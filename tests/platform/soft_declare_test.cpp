/*
 * Tests looking up functions by library and name. SoftDeclare casts the found function to the
 * given signature, and LookupSoftFunction raises FunctionNotFoundException naming both the library
 * and the function. RemoveSoftFunction and RegisterSoftFunction change the set of known functions
 * until ResetSoftFunctions restores it. The fixture resets after each test, so a removal or
 * registration never leaks into the next one.
 */
#include "platform/framework/soft_declare.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cocoa/objc.h"
#include "platform/framework/exceptions.h"

namespace nolv::framework {
namespace {

using ClassFromString = cocoa::id(std::string_view);

class SoftDeclareTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetSoftFunctions(); }
};

int Answer42() { return 42; }

TEST_F(SoftDeclareTest, NSClassFromStringIsOfferedByAppKit) {
  auto* lookup = SoftDeclare<ClassFromString>("AppKit", "NSClassFromString");
  ASSERT_NE(lookup, nullptr);
  EXPECT_NE(lookup("NSUUID"), nullptr);
  EXPECT_EQ(lookup("NoSuchClass"), nullptr);
}

TEST_F(SoftDeclareTest, MissingFunctionOrLibraryRaisesNamingBoth) {
  struct Case {
    const char* library;
    const char* function;
  };
  // One case pairs a known library with an unknown function, the other an unknown library with a
  // known function; both must fail the same way.
  for (const Case c : {Case{"AppKit", "NoSuchFunction"}, Case{"NoSuchKit", "NSClassFromString"}}) {
    try {
      LookupSoftFunction(c.library, c.function);
      ADD_FAILURE() << "no exception for " << c.function << " in " << c.library;
    } catch (const FunctionNotFoundException& e) {
      EXPECT_NE(e.Message.find(c.function), std::string::npos) << e.Message;
      EXPECT_NE(e.Message.find(c.library), std::string::npos) << e.Message;
      EXPECT_STREQ(e.ClassName(), "FunctionNotFoundException");
    }
  }
}

TEST_F(SoftDeclareTest, RemovedFunctionFailsUntilReset) {
  EXPECT_TRUE(RemoveSoftFunction("AppKit", "NSClassFromString"));
  // The second removal answers false because the function is already gone.
  EXPECT_FALSE(RemoveSoftFunction("AppKit", "NSClassFromString"));
  EXPECT_THROW(LookupSoftFunction("AppKit", "NSClassFromString"), FunctionNotFoundException);
  ResetSoftFunctions();
  EXPECT_NO_THROW(LookupSoftFunction("AppKit", "NSClassFromString"));
}

TEST_F(SoftDeclareTest, RegisteredFunctionIsCalledWithItsSignature) {
  // A registration is keyed by library and name together, so the same name under another library
  // is still not found.
  RegisterSoftFunction("libtest", "Answer42", reinterpret_cast<SoftFunction>(&Answer42));
  EXPECT_EQ(SoftDeclare<int()>("libtest", "Answer42")(), 42);
  EXPECT_THROW(LookupSoftFunction("libother", "Answer42"), FunctionNotFoundException);
}

}  // namespace
}  // namespace nolv::framework
