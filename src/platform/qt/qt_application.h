#pragma once
#include <QPointer>

#include "platform/services/application_service.h"

class QMessageBox;

namespace nolv::qt {

class QtApplication : public platform::ApplicationService {
 public:
  ~QtApplication() override;
  // Read from /proc/self/exe.
  std::string ExecutablePath() override;
  // One About panel at a time: asking again brings the open one forward.
  void ShowAboutPanel(const platform::AboutInfo& info) override;
  // Raises and focuses the active or the first visible window of Nolv; with none, nothing is there
  // to bring forward (the next dialog comes up in front on its own).
  void Activate() override;

 private:
  QPointer<QMessageBox> about_;
};

}  // namespace nolv::qt
