#pragma once
#include <string>

namespace nolv::platform {

struct AboutInfo {
  std::string name;      // the application's name
  std::string version;   // "4.4.0"
  std::string iconPath;  // may be empty
};

// Application-wide services of the desktop.
class ApplicationService {
 public:
  virtual ~ApplicationService() = default;
  // Full path of the running executable; "" when unknown.
  virtual std::string ExecutablePath() = 0;
  // Shows the standard About panel (non-modal). Failure shows nothing.
  virtual void ShowAboutPanel(const AboutInfo& info) = 0;
  // Brings the application to the front of the user's attention, ignoring other applications.
  virtual void Activate() = 0;
};

}  // namespace nolv::platform
