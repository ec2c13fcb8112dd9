/*
 * Stands in for the platform backend so that normalisation tests can run without a real UI.
 * RecordingDialogs keeps each message-box text and counts message dialogs. DialogOnlyBackend hands
 * out that recorder through Dialogs() and throws std::logic_error from every other service
 * accessor. ScopedDialogRecorder owns the recorder, installs the backend on construction and
 * installs nullptr on destruction.
 */
#pragma once
// A backend for these tests that only records message boxes; every other service is out of reach
// here and fails loudly if touched.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace nolv::testing {

class RecordingDialogs : public platform::DialogService {
 public:
  // Counts the call and answers Action without reading the model, so code under test always takes
  // the action path.
  platform::DialogAnswer ShowMessageDialog(const platform::MessageDialogModel&) override {
    ++dialogs;
    return platform::DialogAnswer::Action;
  }
  // Texts are kept in arrival order; tests read them through ScopedDialogRecorder::MessageBoxes().
  void ShowMessageBox(const std::string& text) override { messageBoxes.push_back(text); }

  std::vector<std::string> messageBoxes;
  int dialogs = 0;
};

class DialogOnlyBackend : public platform::Backend {
 public:
  // Holds a reference, so the RecordingDialogs must outlive this backend; ScopedDialogRecorder
  // arranges that by owning both.
  explicit DialogOnlyBackend(RecordingDialogs& dialogs) : dialogs_(dialogs) {}
  const char* Name() const override { return "dialog-recorder"; }
  platform::DialogService& Dialogs() override { return dialogs_; }
  platform::EventLoop& Loop() override { return Unused<platform::EventLoop>(); }
  platform::ApplicationService& Application() override {
    return Unused<platform::ApplicationService>();
  }
  platform::KeyboardService& Keyboard() override { return Unused<platform::KeyboardService>(); }
  platform::HotkeyService& Hotkeys() override { return Unused<platform::HotkeyService>(); }
  platform::PasteboardService& Pasteboard() override {
    return Unused<platform::PasteboardService>();
  }
  platform::GammaService& Gamma() override { return Unused<platform::GammaService>(); }
  platform::MenuService& Menus() override { return Unused<platform::MenuService>(); }
  platform::ResponderService& Responders() override {
    return Unused<platform::ResponderService>();
  }
  platform::ScreenService& Screens() override { return Unused<platform::ScreenService>(); }
  platform::WindowService& Windows() override { return Unused<platform::WindowService>(); }

 private:
  template <typename Service>
  [[noreturn]] Service& Unused() {
    throw std::logic_error("service not available in normalisation tests");
  }
  RecordingDialogs& dialogs_;
};

// Installs a DialogOnlyBackend for the lifetime of the object and uninstalls it afterwards.
class ScopedDialogRecorder {
 public:
  // The member dialogs is already constructed when the body runs, so the reference handed to the
  // backend is valid from the start.
  ScopedDialogRecorder() { platform::InstallBackend(std::make_unique<DialogOnlyBackend>(dialogs)); }
  // The backend is replaced in the destructor body, before members are destroyed, so it never
  // refers to a dead recorder.
  ~ScopedDialogRecorder() { platform::InstallBackend(nullptr); }
  // Copies are forbidden because the installed backend refers to this object's own dialogs member.
  ScopedDialogRecorder(const ScopedDialogRecorder&) = delete;
  ScopedDialogRecorder& operator=(const ScopedDialogRecorder&) = delete;

  const std::vector<std::string>& MessageBoxes() const { return dialogs.messageBoxes; }

  RecordingDialogs dialogs;
};

}  // namespace nolv::testing
