#pragma once
// Raised by the preferences store when a key it is asked for is missing.

#include <string>

#include "platform/framework/exceptions.h"

namespace nolv::Preferences {

class PreferenceNotFoundException : public framework::RuntimeException {
 public:
  PreferenceNotFoundException() = default;
  PreferenceNotFoundException(std::string message, int errorNumber)
      : RuntimeException(std::move(message), errorNumber) {}
  // Message: "Preference value '<key>' does not exist."; no error number.
  explicit PreferenceNotFoundException(const std::string& key)
      : RuntimeException("Preference value '" + key + "' does not exist.") {}

  const char* ClassName() const noexcept override { return "PreferenceNotFoundException"; }
};

}  // namespace nolv::Preferences
