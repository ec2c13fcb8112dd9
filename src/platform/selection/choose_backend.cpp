/*
 * Turns the backend name, chosen from the arguments and from environment variables read with
 * getenv, into a Backend; any name but the two known ones raises RuntimeException.
 */
#include "platform/selection/choose_backend.h"

#include <cstdlib>

#include "platform/backend_choice.h"
#include "platform/framework/exceptions.h"
#include "platform/headless/headless_backend.h"
#ifdef NOLV_HAVE_QT
#include "platform/qt/qt_backend.h"
#endif

namespace nolv::platform {

std::unique_ptr<Backend> ChooseBackend(int argc, char** argv) {
  const std::string name = ChooseBackendName(
      argc, argv, [](const char* variable) -> const char* { return std::getenv(variable); });
  // The comparison here is exact and case-sensitive.
  if (name == "headless") return std::make_unique<headless::HeadlessBackend>();
  if (name == "qt") {
#ifdef NOLV_HAVE_QT
    return qt::CreateQtBackend();
#else
    // A Qt-less build still recognises "qt" but raises, pointing at the headless backend.
    throw framework::RuntimeException(
        "This build of Nolv has no Qt backend; use --backend=headless.");
#endif
  }
  throw framework::RuntimeException("Unknown backend \"" + name +
                                    "\"; the backends are \"qt\" and \"headless\".");
}

}  // namespace nolv::platform
