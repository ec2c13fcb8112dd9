/*
 * Fades the screen by setting the RandR gamma ramps of one CRTC. Open chooses that CRTC once and
 * caches the outcome. A fade that leaves full intensity first stores the server's ramps in
 * original_, then writes blended ramps once per tick. Restore writes the stored ramps back. Server
 * requests run under an X11ErrorTrap, so refusals come back as false.
 */
#include "platform/qt/x11_gamma.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <thread>

#include "platform/framework/runtime.h"
#include "platform/qt/qt_trace.h"
#include "platform/qt/x11_display.h"

namespace nolv::qt {

namespace {
constexpr int kFull = 1000;

// The CRTC that shows the primary output, else the first CRTC that shows anything, else the first.
RRCrtc MainCrtc(Display* display, Window root) {
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (resources == nullptr) return 0;
  RRCrtc chosen = 0;
  // A primary output that is switched off has CRTC 0, and the search goes on through the loop.
  if (const RROutput primary = XRRGetOutputPrimary(display, root); primary != 0) {
    if (XRROutputInfo* output = XRRGetOutputInfo(display, resources, primary); output != nullptr) {
      chosen = output->crtc;
      XRRFreeOutputInfo(output);
    }
  }
  for (int i = 0; i < resources->ncrtc && chosen == 0; ++i) {
    if (XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, resources->crtcs[i]); info != nullptr) {
      if (info->mode != 0) chosen = resources->crtcs[i];
      XRRFreeCrtcInfo(info);
    }
  }
  // The last fallback is the first CRTC, even when it shows no mode.
  if (chosen == 0 && resources->ncrtc > 0) chosen = resources->crtcs[0];
  XRRFreeScreenResources(resources);
  return chosen;
}
}  // namespace

X11Gamma::X11Gamma() = default;

X11Gamma::~X11Gamma() { Restore(); }

bool X11Gamma::Open() {
  // Later calls answer the cached outcome. opened_ is set only once a display exists, so a call
  // made before that retries.
  if (opened_) return crtc_ != 0;
  Display* display = QtX11Display();
  if (display == nullptr) return false;
  opened_ = true;
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
      !XRRQueryVersion(display, &major, &minor) || (major == 1 && minor < 2)) {
    return false;
  }
  X11ErrorTrap trap(display);
  const RRCrtc crtc = MainCrtc(display, DefaultRootWindow(display));
  const int size = crtc != 0 ? XRRGetCrtcGammaSize(display, crtc) : 0;
  // A gamma size of 0 means the CRTC has no ramps to set.
  if (trap.Sync() != 0 || size <= 0) return false;
  crtc_ = crtc;
  size_ = size;
  return true;
}

bool X11Gamma::HasRamps() { return Open(); }

X11Gamma::Ramps X11Gamma::ReadRamps() {
  Ramps ramps;
  if (!Open()) return ramps;
  Display* display = QtX11Display();
  X11ErrorTrap trap(display);
  XRRCrtcGamma* gamma = XRRGetCrtcGamma(display, crtc_);
  if (gamma != nullptr) {
    // Ramps of an unexpected length are discarded, leaving ramps empty.
    if (trap.Sync() == 0 && gamma->size == size_) {
      ramps.red.assign(gamma->red, gamma->red + gamma->size);
      ramps.green.assign(gamma->green, gamma->green + gamma->size);
      ramps.blue.assign(gamma->blue, gamma->blue + gamma->size);
    }
    XRRFreeGamma(gamma);
  }
  return ramps;
}

bool X11Gamma::WriteRamps(const Ramps& ramps) {
  Display* display = QtX11Display();
  // WriteRamps does not call Open, so it needs crtc_ from an earlier successful Open.
  if (display == nullptr || crtc_ == 0 || static_cast<int>(ramps.red.size()) != size_) return false;
  XRRCrtcGamma* gamma = XRRAllocGamma(size_);
  if (gamma == nullptr) return false;
  std::copy(ramps.red.begin(), ramps.red.end(), gamma->red);
  std::copy(ramps.green.begin(), ramps.green.end(), gamma->green);
  std::copy(ramps.blue.begin(), ramps.blue.end(), gamma->blue);
  X11ErrorTrap trap(display);
  XRRSetCrtcGamma(display, crtc_, gamma);
  XRRFreeGamma(gamma);
  return trap.Sync() == 0;
}

X11Gamma::Ramps X11Gamma::Scaled(int level, const platform::GammaColor& color) const {
  // Example: level 500 gives f = 0.5; a ramp entry of 65535 faded towards 0 becomes 32767.
  const double f = std::clamp(level, 0, kFull) / static_cast<double>(kFull);
  auto channel = [f](const std::vector<unsigned short>& from, int towards) {
    // Multiplying by 257 maps 0..255 onto the ramp's 0..65535 range; 255 * 257 = 65535.
    const double target = std::clamp(towards, 0, 255) * 257.0;
    std::vector<unsigned short> out(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
      out[i] = static_cast<unsigned short>(std::clamp(from[i] * f + target * (1.0 - f), 0.0, 65535.0));
    }
    return out;
  };
  return {channel(original_.red, color.red), channel(original_.green, color.green),
          channel(original_.blue, color.blue)};
}

bool X11Gamma::HasDisplay(int display) {
  if (display < 0 || QCoreApplication::instance() == nullptr) return false;
  if (display == 0) return QtX11Display() != nullptr || !QGuiApplication::screens().isEmpty();
  return display < QGuiApplication::screens().size();
}

void X11Gamma::InterruptIfAborted() {
  // Without an abort check, a fade is never interrupted.
  if (!abortCheck_ || !abortCheck_()) return;
  // The ramps are restored before the throw, so the screen is not left dimmed.
  Restore();
  throw framework::EventInterrupted{};
}

void X11Gamma::FadeTo(int display, int intensity, platform::GammaColor color, int ticks) {
  InterruptIfAborted();
  if (display != 0 || shutDown_ || !Open()) return;
  const int target = std::clamp(intensity, 0, kFull);
  const int from = intensity_;
  if (from == kFull && target != kFull) {
    // Leaving full intensity: what the server shows now is what every later step scales.
    original_ = ReadRamps();
    if (original_.red.empty()) return;
  }
  // Fading without stored ramps does nothing; this covers a fade from full to full.
  if (original_.red.empty()) return;
  // Zero or negative ticks make a single step with no sleep.
  const int steps = std::max(ticks, 1);
  Trace("fade from " + std::to_string(from) + " to " + std::to_string(target) + " begins");
  const auto start = std::chrono::steady_clock::now();
  for (int step = 1; step <= steps; ++step) {
    InterruptIfAborted();
    // Example: from 1000 to 0 in 4 steps gives 750, 500, 250, 0; the last step always lands on the
    // target.
    const int level = from + (target - from) * step / steps;
    if (level == kFull) {
      // At full intensity the stored ramps go back unchanged.
      WriteRamps(original_);
    } else {
      WriteRamps(Scaled(level, color));
    }
    intensity_ = level;
    // Each step sleeps until a deadline counted from start, so the time spent writing does not add
    // up across steps.
    if (ticks > 0) std::this_thread::sleep_until(start + tick_ * step);
  }
  Trace("fade to " + std::to_string(target) + " ends");
}

void X11Gamma::Restore() {
  if (intensity_ == kFull || original_.red.empty()) return;
  WriteRamps(original_);
  intensity_ = kFull;
  Trace("display gamma restored");
}

void X11Gamma::Shutdown() {
  Restore();
  // After this, FadeTo still honours the abort check but returns before touching the ramps.
  shutDown_ = true;
}

}  // namespace nolv::qt
