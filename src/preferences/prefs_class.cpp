#include "preferences/prefs_class.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/framework/exceptions.h"
#include "platform/framework/text_input_stream.h"
#include "platform/framework/text_output_stream.h"
#include "platform/framework/user_folders.h"
#include "preferences/preference_not_found_exception.h"

namespace nolv::Preferences {

using framework::FolderItem;
using framework::Variant;

namespace {

// The settings take a few dozen bytes; a file far beyond that is no settings file of ours, and reading
// and parsing it whole would hold up start-up and take memory many times its size.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

// True, after saying so on stderr, when the file is larger than any settings file: it is then left
// alone and not read. What cannot be measured here is left to the reading, which reports it.
bool TooLargeToBeOurs(const FolderItem& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file.Path(), error);
  if (error || size <= kMaxFileBytes) return false;
  std::cerr << "nolv: the preferences file '" << file.NativePath() << "' (" << size
            << " bytes) is larger than 1 MiB and was not read; the defaults are used." << std::endl;
  return true;
}

}  // namespace

PrefsClass::PrefsClass(std::string appName) : mAppName(std::move(appName)) {
  mPrefs.Compact = false;
}

Variant PrefsClass::Get(const std::string& key) const {
  if (!mPrefs.HasName(key)) throw PreferenceNotFoundException(key);
  return mPrefs.Value(key);
}

bool PrefsClass::Load() {
  const FolderItem folder = framework::SpecialFolder::ApplicationData().Child(mAppName);
  // Every start leaves the application's folder in place, so that a later Save has somewhere to go.
  if (!folder.Exists()) folder.CreateAsFolder();
  mPrefsFile = folder.Child(mAppName + ".pref");
  if (!mPrefsFile->Exists()) return false;
  if (TooLargeToBeOurs(*mPrefsFile)) return false;

  auto in = framework::TextInputStream::Open(*mPrefsFile);
  // The size above is not the last word: a file may grow after it was measured, and the kernel's
  // own files say 0 whatever they hold. The read stops one byte past the bound.
  const std::string text = in.Read(kMaxFileBytes + 1);
  in.Close();
  if (text.size() > kMaxFileBytes) {
    std::cerr << "nolv: the preferences file '" << mPrefsFile->NativePath()
              << "' holds more than 1 MiB and was not used; the defaults are used." << std::endl;
    return false;
  }
  try {
    mPrefs.Load(text);
  } catch (const framework::JSONException&) {
    return false;  // memory keeps what it held
  }
  return true;
}

Variant PrefsClass::Operator_Lookup(const std::string& name) const { return Get(name); }

void PrefsClass::Operator_Lookup(const std::string& name, const Variant& value) {
  Set(name, value);
}

bool PrefsClass::Save() {
  if (!mPrefsFile) return false;
  const std::string text = mPrefs.ToString();
  // Written to a temporary and renamed over the file: a save that fails half-way (disk full, the
  // folder gone, a crash) leaves the user's previous settings whole instead of an empty file.
  try {
    auto out = framework::TextOutputStream::CreateReplacing(*mPrefsFile);
    out.Write(text);
    out.Commit();
  } catch (const framework::IOException&) {
    return false;
  }
  return true;
}

void PrefsClass::Set(const std::string& key, const Variant& value) {
  // A hand-edited file may hold JSON that is no object ([1,2], 14, "x", null): it loads, but has no
  // room for a setting. The first setting replaces it by an object, so that the settings window's
  // Save can always store the user's choices.
  if (!mPrefs.JSON().is_object()) mPrefs.Load("{}");
  mPrefs.Value(key, value);
}

void PrefsClass::Remove() {
  const FolderItem folder = framework::SpecialFolder::ApplicationData().Child(mAppName);
  if (!folder.Exists()) return;
  mPrefsFile = folder.Child(mAppName + ".pref");
  if (mPrefsFile->Exists()) mPrefsFile->Delete();
}

Variant PrefsClass::Has(const std::string& key) const { return Variant(mPrefs.HasName(key)); }

}  // namespace nolv::Preferences
