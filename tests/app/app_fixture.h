#pragma once
// Launching Nolv on the headless backend, with the preferences file at hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_backend.h"
#include "support/test_environment.h"
#include "support/prefs_file.h"

namespace nolv::testing {

class AppTest : public ::testing::Test {
 protected:
  // Where Nolv, started as "Nolv", keeps its preferences.
  static std::filesystem::path PrefsFile(const std::string& appName = "Nolv") {
    return PrefsFileOf(appName);
  }
  static void WritePrefs(const std::string& text, const std::string& appName = "Nolv") {
    WritePrefsFileOf(appName, text);
  }
  // The file's bytes; nullopt when there is no file.
  static std::optional<std::string> ReadPrefs(const std::string& appName = "Nolv") {
    return ReadPrefsFileOf(appName);
  }

  headless::Driver driver{&nolv::main};
};

}  // namespace nolv::testing
