#include "preferences/preferences.h"

namespace nolv::Preferences {

std::unique_ptr<PrefsClass> Prefs;

void Initialize(const std::string& appName) { Prefs = std::make_unique<PrefsClass>(appName); }

}  // namespace nolv::Preferences
