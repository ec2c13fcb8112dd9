#pragma once
// The preferences store: one JSON object in memory and in the file
// <application data>/<app name>/<app name>.pref, written in the indented form. It knows nothing of
// the keys it holds. All calls come from the main thread.

#include <optional>
#include <string>

#include "platform/framework/folderitem.h"
#include "platform/framework/jsonitem.h"
#include "platform/framework/variant.h"

namespace nolv::Preferences {

class PrefsClass {
 public:
  // An empty store for that application name; nothing on disk is touched.
  explicit PrefsClass(std::string appName);
  PrefsClass(const PrefsClass&) = delete;
  PrefsClass& operator=(const PrefsClass&) = delete;
  virtual ~PrefsClass() = default;

  // The value under key. Raises PreferenceNotFoundException when there is none.
  virtual framework::Variant Get(const std::string& key) const;

  // Creates the application's folder when it is missing, then reads the file into memory. True when
  // the file existed and held valid JSON; false when it is missing, not valid JSON, or larger than
  // 1 MiB (read no further than that, and said so on stderr), memory then unchanged. Other failures
  // (a file that cannot be opened or read) raise IOException. A file too large or failing to be read
  // is marked unread, and Save leaves it alone.
  virtual bool Load();

  // Dynamic member access: Get and Set by name, through the virtual methods.
  virtual framework::Variant Operator_Lookup(const std::string& name) const;
  virtual void Operator_Lookup(const std::string& name, const framework::Variant& value);

  // Writes memory to the file, replacing it whole: the old file stays as it was unless the new text
  // was written completely. True when written; false when neither Load nor Remove has located the
  // file yet or the file could not be written. Never creates the folder. A file that Load left
  // unread, one that has grown beyond 1 MiB since, or a text beyond 1 MiB (which the next Load would
  // refuse) is never written: Save then says so in one line on stderr and gives false.
  virtual bool Save();

  // Adds or replaces the value under key, in memory only. When memory holds JSON that is not an
  // object (a file holding an array, a number, a text or null was loaded), that value is first
  // replaced by an empty object.
  virtual void Set(const std::string& key, const framework::Variant& value);

  // Deletes the file when the application's folder and the file exist; memory is untouched, the
  // folder is neither created nor deleted.
  virtual void Remove();

  // A variant holding true when a value exists under key, whatever the value.
  virtual framework::Variant Has(const std::string& key) const;

  // The in-memory preferences.
  framework::JSONItem mPrefs;

 private:
  std::optional<framework::FolderItem> mPrefsFile;
  std::string mAppName;
  // Why the file's text is not in memory ("could not be read", ...); empty once Load has read it, when
  // Load found no file, or once Save has written it.
  std::string mUnreadBecause;
};

}  // namespace nolv::Preferences
