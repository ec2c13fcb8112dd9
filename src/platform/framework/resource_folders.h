#pragma once
// Where Nolv's shipped files (translations, the application icon) are found at run time.

#include <filesystem>
#include <vector>

namespace nolv::framework {

// The folders that may hold Nolv's shipped files, first choice first: ../share/nolv beside the
// executable (an installed program, wherever its tree was moved), then, only for an executable that
// lies inside the build folder it was built in, the checkout's resources/ and the files generated
// in the build folder. An installed copy therefore never reads a checkout that happens to exist.
std::vector<std::filesystem::path> ResourceFolders();

// The first of ResourceFolders()/relative that exists, or the empty path when none does.
std::filesystem::path FindResource(const std::filesystem::path& relative);

}  // namespace nolv::framework
