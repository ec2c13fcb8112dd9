#pragma once
#include <string>
#include <vector>

#include "platform/services/application_service.h"

namespace nolv::headless {

class HeadlessApplication : public platform::ApplicationService {
 public:
  HeadlessApplication();

  // The path set by the test; the test program's own path until then.
  std::string ExecutablePath() override { return executablePath_; }
  // Recorded.
  void ShowAboutPanel(const platform::AboutInfo& info) override { aboutPanels_.push_back(info); }
  // Counted.
  void Activate() override { ++activations_; }

  // Control interface.
  void SetExecutablePath(std::string path) { executablePath_ = std::move(path); }
  const std::vector<platform::AboutInfo>& AboutPanels() const { return aboutPanels_; }
  int Activations() const { return activations_; }

 private:
  std::string executablePath_;
  std::vector<platform::AboutInfo> aboutPanels_;
  int activations_ = 0;
};

}  // namespace nolv::headless
