#pragma once
// Display gamma on X11: the RandR gamma ramps of the CRTC that shows the main screen.
//
// A fade scales the ramps that were set when it left full intensity, so a gamma the user chose
// (night light, calibration) is what it returns to. Those ramps are put back exactly when a fade
// reaches full intensity again, on Restore (normal exit, SIGINT/SIGTERM/SIGHUP) and when the service
// ends.

#include <chrono>
#include <functional>
#include <vector>

#include "platform/services/gamma_service.h"

namespace nolv::qt {

class X11Gamma : public platform::GammaService {
 public:
  struct Ramps {
    std::vector<unsigned short> red, green, blue;
    bool operator==(const Ramps&) const = default;
  };

  X11Gamma();
  X11Gamma(const X11Gamma&) = delete;
  X11Gamma& operator=(const X11Gamma&) = delete;
  ~X11Gamma() override;

  // Display 0 exists whenever there is an X screen, with or without gamma ramps; others are Qt's
  // further screens.
  bool HasDisplay(int display) override;
  // Blocks for `ticks` ticks (1/60 s each by default), setting the ramps once per tick. When
  // `abortCheck` answers true (a termination signal arrived), before or during the fade, it puts the
  // original ramps back and raises framework::EventInterrupted: the press goes no further.
  void FadeTo(int display, int intensity, platform::GammaColor color, int ticks) override;

  // Puts back the ramps found when the display left full intensity; nothing when it is at full.
  void Restore();
  // Restores and makes every later fade do nothing (the process is ending).
  void Shutdown();

  void SetAbortCheck(std::function<bool()> check) { abortCheck_ = std::move(check); }
  void SetTickDuration(std::chrono::microseconds tick) { tick_ = tick; }
  // The level the display stands at now, 1000 being full intensity.
  int Intensity() const { return intensity_; }
  // Whether the main screen's CRTC has gamma ramps that can be set.
  bool HasRamps();
  // The ramps the server holds now for that CRTC (empty when none).
  Ramps ReadRamps();

 private:
  bool Open();
  bool WriteRamps(const Ramps& ramps);
  Ramps Scaled(int level, const platform::GammaColor& color) const;
  void InterruptIfAborted();

  bool opened_ = false;
  unsigned long crtc_ = 0;  // 0: no CRTC with gamma ramps
  int size_ = 0;
  Ramps original_;
  int intensity_ = 1000;
  bool shutDown_ = false;
  std::chrono::microseconds tick_{1000000 / 60};
  std::function<bool()> abortCheck_;
};

}  // namespace nolv::qt
