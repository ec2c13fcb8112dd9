#include "preferences/preferences.h"

#include "platform/framework/runtime.h"

namespace nolv::Preferences {

std::unique_ptr<PrefsClass> Prefs;

namespace {
// The store goes with the run that made it: a later start in the same process begins without one,
// as the program does.
[[maybe_unused]] const bool kReset = (framework::AddFinalizer([] { Prefs.reset(); }), true);
}  // namespace

void Initialize(const std::string& appName) { Prefs = std::make_unique<PrefsClass>(appName); }

}  // namespace nolv::Preferences
