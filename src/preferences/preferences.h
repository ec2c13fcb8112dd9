#pragma once
// The module that holds the application's one preferences store.

#include <memory>
#include <string>

#include "preferences/preference_not_found_exception.h"
#include "preferences/prefs_class.h"

namespace nolv::Preferences {

// The store; nullptr until Initialize.
extern std::unique_ptr<PrefsClass> Prefs;

// Replaces Prefs by a new, empty store for the application name (the running executable's file
// name).
void Initialize(const std::string& appName);

}  // namespace nolv::Preferences
