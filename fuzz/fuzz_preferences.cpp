// Arbitrary bytes as the preferences file: loading, reading the three settings and saving must
// never crash, hang or leak, whatever the file holds.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/framework/exceptions.h"
#include "preferences/preferences.h"

namespace {

namespace fs = std::filesystem;

const fs::path& PrefsFile() {
  static const fs::path file = [] {
    // In memory where possible: every Save flushes to disk, which would dominate each run.
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "nolv-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    fs::create_directories(fs::path(pattern) / "Nolv");
    static fs::path folder = pattern;
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    });
    return folder / "Nolv" / "Nolv.pref";
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& file = PrefsFile();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  using namespace nolv;
  Preferences::Initialize("Nolv");
  auto& prefs = *Preferences::Prefs;
  bool loaded = false;
  try {
    loaded = prefs.Load();
  } catch (const framework::IOException&) {
    abort();  // the file is a plain readable file: reading it must not fail
  }
  if (!loaded) {
    prefs.Set("IsWarning", true);
    prefs.Set("FKey", "F14");
    prefs.Set("Modifiers", "command");
  }
  for (const char* key : {"IsWarning", "FKey", "Modifiers"}) {
    if (prefs.Has(key).BooleanValue()) {
      const framework::Variant value = prefs.Get(key);
      static_cast<void>(value.BooleanValue());
      static_cast<void>(value.StringValue());
    }
  }
  try {
    prefs.Set("FKey", "F3");
  } catch (const framework::JSONException&) {
    // a file holding JSON that is not an object cannot take members
  }
  if (!prefs.Save()) abort();  // the folder is there and writable
  // What was saved must read back.
  Preferences::Initialize("Nolv");
  if (!Preferences::Prefs->Load()) abort();
  return 0;
}
