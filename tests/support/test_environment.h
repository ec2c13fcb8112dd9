#pragma once
// Every test starts clean: its own temporary HOME and XDG_CONFIG_HOME, English locale variables,
// and a fresh platform backend (ResetPlatform). TestHome() is the current test's temporary folder.

#include <filesystem>

namespace nolv::testing {

const std::filesystem::path& TestHome();
// Installs a fresh headless backend and clears the program's module state between tests.
void ResetPlatform();

}  // namespace nolv::testing
