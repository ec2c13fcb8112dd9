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

namespace nolv::testing {

class AppTest : public ::testing::Test {
 protected:
  // Where Nolv, started as "Nolv", keeps its preferences.
  static std::filesystem::path PrefsFile(const std::string& appName = "Nolv") {
    return TestHome() / ".config" / appName / (appName + ".pref");
  }

  static void WritePrefs(const std::string& text, const std::string& appName = "Nolv") {
    std::filesystem::create_directories(PrefsFile(appName).parent_path());
    std::ofstream(PrefsFile(appName), std::ios::binary) << text;
  }

  // The file's bytes; nullopt when there is no file.
  static std::optional<std::string> ReadPrefs(const std::string& appName = "Nolv") {
    if (!std::filesystem::exists(PrefsFile(appName))) return std::nullopt;
    std::ifstream in(PrefsFile(appName), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  headless::Driver driver{&nolv::main};
};

}  // namespace nolv::testing
