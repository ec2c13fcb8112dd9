#pragma once
// Every test starts clean: its own temporary HOME and XDG_CONFIG_HOME, English locale variables,
// and a fresh platform backend (ResetPlatform). TestHome() is the current test's temporary folder.

#include <filesystem>

namespace nolv::testing {

const std::filesystem::path& TestHome();
// Runs the finalisers (module state back to program start) and installs a fresh headless backend;
// at the start and at the end of every test.
void ResetPlatform();

}  // namespace nolv::testing
