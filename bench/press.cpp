// Cost of one hotkey press on large clipboard text, against NFC_Safety alone on the same text.
//
//   cmake --build build --target bench_press && build/bench/bench_press
//
// The press runs through the headless backend as the user's press would: the key-down event, the
// clipboard read, safe NFC, the seven warning scans (warnings on, none found, so every scan runs to
// the end) and the write-back. Headless gamma fades cost nothing, so the fades are left out. The
// table printed at the end gives Press / NFC_Safety per size (goal: at most 3) and the time per MB
// per size (linear growth: about the same at every size). On a busy machine, run with
// --benchmark_repetitions=5: the table then takes each median.

#include <benchmark/benchmark.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "hotkey/hotkey.h"
#include "normalization/unicode_normalization.h"
#include "platform/framework/runtime.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_pasteboard.h"
#include "platform/headless/hotkey_driver.h"

namespace {

constexpr std::int64_t kSizes[] = {256 << 10, 1 << 20, 4 << 20};

// Decomposed Latin, Greek and Japanese that composes completely, protected singletons (which stay
// as they are but are no warning kind), ASCII and line ends: every stretch goes through the
// normaliser and the normalised text raises no warning.
const std::string& Corpus(std::int64_t size) {
  static std::map<std::int64_t, std::string> corpora;
  auto& text = corpora[size];
  if (!text.empty()) return text;
  const std::vector<std::string> pieces = {
      "Cafe\xCC\x81 ", "nai\xCC\x88ve ", "A\xCC\x8Angstro\xCC\x88m ", "\xE2\x84\xAB ",  // U+212B
      "\xCE\xB1\xCC\x81\xCE\xBB\xCE\xB7\xCC\x81\xCE\xB8\xCE\xB5\xCE\xB9\xCE\xB1 ",
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE3\x81\x8B\xE3\x82\x99",
      "The quick brown fox jumps over the lazy dog.\r\n", "0123456789, (x); "};
  std::mt19937 random(7);
  text.reserve(static_cast<std::size_t>(size) + 64);
  while (text.size() < static_cast<std::size_t>(size)) text += pieces[random() % pieces.size()];
  return text;
}

// A program with its hotkey registered, as after start-up.
void Launch(bool warnings) {
  nolv::framework::RunFinalizers();
  nolv::headless::InstallHeadlessBackend();
  nolv::framework::_RuntimeRegisterAppObject(std::make_unique<class nolv::App>());
  nolv::framework::_RunFrameworkInitialization(nullptr);
  nolv::App().FKey = "F14";
  nolv::App().Modifiers = {"command"};
  nolv::App().IsWarning = warnings;
  nolv::Hotkey::activate();
}

void Press(benchmark::State& state, bool warnings) {
  const std::string& text = Corpus(state.range(0));
  Launch(warnings);
  auto& pasteboard = nolv::headless::Pasteboard();
  for (auto _ : state) {
    state.PauseTiming();
    pasteboard.PutText(text);
    state.ResumeTiming();
    if (nolv::headless::PressHotkey(107, 256) != 1) state.SkipWithError("the press did not arrive");
  }
  if (pasteboard.WriteCount() != static_cast<int>(state.iterations())) {
    state.SkipWithError("a press did not write the clipboard back");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  nolv::framework::RunFinalizers();
}

void PressWarningsOn(benchmark::State& state) { Press(state, true); }
void PressWarningsOff(benchmark::State& state) { Press(state, false); }

void NFCSafety(benchmark::State& state) {
  const std::string& text = Corpus(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(nolv::UnicodeNormalization::NFC_Safety(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (auto size : kSizes) b->Arg(size);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(NFCSafety)->Apply(Sizes);
BENCHMARK(PressWarningsOn)->Apply(Sizes);
BENCHMARK(PressWarningsOff)->Apply(Sizes);

// Prints the usual console output and keeps each run's time per iteration for the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.error_occurred) continue;
      auto& slot = times[run.run_name.function_name][run.run_name.args];
      // With --benchmark_repetitions the median stands for the size; otherwise the one run does.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        slot = run.GetAdjustedRealTime();
        medians.insert(run.run_name.function_name + "/" + run.run_name.args);
      } else if (run.run_type == Run::RT_Iteration &&
                 medians.count(run.run_name.function_name + "/" + run.run_name.args) == 0) {
        slot = run.GetAdjustedRealTime();
      }
    }
  }
  std::set<std::string> medians;
  std::map<std::string, std::map<std::string, double>> times;  // ms per iteration
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n%-10s %12s %14s %14s %10s %10s %12s\n", "size", "NFC ms", "press(on) ms",
              "press(off) ms", "on/NFC", "off/NFC", "on ms per MB");
  for (auto size : kSizes) {
    const std::string arg = std::to_string(size);
    const double nfc = reporter.times["NFCSafety"][arg];
    const double on = reporter.times["PressWarningsOn"][arg];
    const double off = reporter.times["PressWarningsOff"][arg];
    if (nfc <= 0 || on <= 0 || off <= 0) continue;
    std::printf("%-10s %12.2f %14.2f %14.2f %10.2f %10.2f %12.2f\n",
                (std::to_string(size >> 10) + " KB").c_str(), nfc, on, off, on / nfc, off / nfc,
                on / (static_cast<double>(size) / (1 << 20)));
  }
  return 0;
}
