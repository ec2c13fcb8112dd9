#pragma once
// Well-known folders of the user.

#include "platform/framework/folderitem.h"

namespace nolv::framework::SpecialFolder {

// The per-user application-data folder: $XDG_CONFIG_HOME when it is set to an absolute path,
// otherwise ~/.config (HOME, or the password database when HOME is unset). The folder is created
// (mode 0700) when it is missing, as applications may expect it to exist as it always does on other
// desktops; a failure to create it is not raised here but shows in what later file operations do.
FolderItem ApplicationData();

}  // namespace nolv::framework::SpecialFolder
