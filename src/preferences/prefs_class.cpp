#include "preferences/prefs_class.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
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

// The file's size when it is larger than any settings file; nullopt when it is not, or when it cannot
// be measured (that is left to the reading, which reports it).
std::optional<std::uintmax_t> SizeBeyondTheBound(const FolderItem& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file.Path(), error);
  if (error || size <= kMaxFileBytes) return std::nullopt;
  return size;
}

// The one line of a Save that leaves the file as it is; the caller keeps the settings for the run.
void SayLeftAlone(const FolderItem& file, const std::string& why) {
  std::cerr << "nolv: the preferences file '" << file.NativePath() << "' " << why
            << "; it is left as it is and the new settings last until Nolv quits." << std::endl;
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
  mUnreadBecause.clear();
  if (!mPrefsFile->Exists()) return false;
  if (const auto size = SizeBeyondTheBound(*mPrefsFile)) {
    std::cerr << "nolv: the preferences file '" << mPrefsFile->NativePath() << "' (" << *size
              << " bytes) is larger than 1 MiB and was not read; the defaults are used." << std::endl;
    mUnreadBecause = "is larger than 1 MiB and was not read";
    return false;
  }

  // Until its text is in, the file counts as unread: an open or a read that raises leaves it so.
  mUnreadBecause = "could not be read";
  auto in = framework::TextInputStream::Open(*mPrefsFile);
  // The size above is not the last word: a file may grow after it was measured, and the kernel's
  // own files say 0 whatever they hold. The read stops one byte past the bound.
  const std::string text = in.Read(kMaxFileBytes + 1);
  in.Close();
  if (text.size() > kMaxFileBytes) {
    std::cerr << "nolv: the preferences file '" << mPrefsFile->NativePath()
              << "' holds more than 1 MiB and was not used; the defaults are used." << std::endl;
    mUnreadBecause = "holds more than 1 MiB and was not read";
    return false;
  }
  mUnreadBecause.clear();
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
  // Memory holds none of what an unread file holds: writing it there would lose all that. Once the
  // file is gone (deleted by the user) nothing is lost by writing a new one.
  if (!mUnreadBecause.empty() && mPrefsFile->Exists()) {
    SayLeftAlone(*mPrefsFile, mUnreadBecause);
    return false;
  }
  // Nor is a file replaced that has grown past the bound since it was read: the next start would not
  // read it either, and what was added to it is not in memory.
  if (const auto size = SizeBeyondTheBound(*mPrefsFile)) {
    SayLeftAlone(*mPrefsFile, "(" + std::to_string(*size) + " bytes) is larger than 1 MiB");
    return false;
  }
  const std::string text = mPrefs.ToString();
  // A file the next start would not read is no better than none: the old one stays instead.
  if (text.size() > kMaxFileBytes) {
    SayLeftAlone(*mPrefsFile, "would grow to " + std::to_string(text.size()) +
                                  " bytes, beyond the 1 MiB that a start reads");
    return false;
  }
  // Written to a temporary and renamed over the file: a save that fails half-way (disk full, the
  // folder gone, a crash) leaves the user's previous settings whole instead of an empty file.
  try {
    auto out = framework::TextOutputStream::CreateReplacing(*mPrefsFile);
    out.Write(text);
    out.Commit();
  } catch (const framework::IOException&) {
    return false;
  }
  mUnreadBecause.clear();  // the file now holds what memory holds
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
