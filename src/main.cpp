// Process entry: installs the backend chosen for this process, then hands the arguments and the
// environment, unchanged, to the program's start-up.

#include <iostream>

#include "app/startup.h"
#include "platform/framework/exceptions.h"
#include "platform/selection/choose_backend.h"

int main(int argc, char** argv, char** envp) {
  try {
    nolv::platform::InstallBackend(nolv::platform::ChooseBackend(argc, argv));
  } catch (const nolv::framework::RuntimeException& e) {
    std::cerr << "nolv: " << e.Message << std::endl;
    return 2;
  }
  const int status = nolv::main(argc, argv, envp);
  // The backend goes while the process still has everything it may need to restore the desktop.
  nolv::platform::InstallBackend(nullptr);
  return status;
}
