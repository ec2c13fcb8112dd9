// The store belongs to one run of the program: a later start in the same process begins without it.

#include <gtest/gtest.h>

#include "platform/framework/runtime.h"
#include "preferences/preferences.h"

namespace nolv::Preferences {
namespace {

TEST(PreferencesRunTest, TheStoreGoesWithTheRunThatMadeIt) {
  Initialize("Nolv");
  Prefs->Set("FKey", framework::Variant("F2"));
  framework::RunFinalizers();
  EXPECT_EQ(Prefs, nullptr) << "the ended run's settings would reach the next one";
}

}  // namespace
}  // namespace nolv::Preferences
