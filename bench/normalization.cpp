// Throughput of safe NFC against ICU's plain NFC on the same text, and against the placeholder
// procedure on protected-character-rich text.
//
//   cmake --build build --target bench_normalization && build/bench/bench_normalization
//
// Every benchmark reports bytes/s of input; the ratios that matter are SafeNFC/PlainNFC per corpus
// (goal: within 2x; within 1.2x on corpus e, which needs no normalising at all),
// SafeNFC/PlaceholderProcedure on corpus d (goal: at least 50x faster) and, on one long run of
// marks out of canonical order (256 KB), SafeNFC_LongMarkRun/PlainNFC_LongMarkRun: ICU's plain NFC
// reorders such a run in quadratic time (seconds), safe NFC sorts it first (milliseconds). Safe NFC
// also runs on 1 MB of the same: its time grows about 4x from 256 KB, as linear work does.
//
// Wall-clock figures are noisy on a loaded machine; instruction counts are not. NOLV_BENCH_MB sets
// the size of the large corpora (default 10), so one iteration of a filtered benchmark can run under
// callgrind and the per-call counts of NFC_Safety and of ICU's normalizeUTF8 be compared:
//
//   NOLV_BENCH_MB=1 valgrind --tool=callgrind --callgrind-out-file=safe.out
//     build/bench/bench_normalization --benchmark_filter='^SafeNFC/2$' --benchmark_min_time=0
//   callgrind_annotate --inclusive=yes safe.out | grep -E 'NFC_Safety|normalizeUTF8'

#include <benchmark/benchmark.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "normalization/placeholder_oracle.h"
#include "normalization/unicode_normalization.h"
#include "platform/cocoa/objc.h"

namespace {

const std::size_t kLarge = [] {
  const char* megabytes = std::getenv("NOLV_BENCH_MB");
  const long value = megabytes != nullptr ? std::strtol(megabytes, nullptr, 10) : 0;
  return static_cast<std::size_t>(value > 0 && value <= 1024 ? value : 10) << 20;
}();
constexpr std::size_t kSmall = 1u << 20;
constexpr std::size_t kMarkRun = 256u << 10;

std::string Utf8(UChar32 c) {
  std::string out;
  icu::UnicodeString(c).toUTF8String(out);
  return out;
}

std::string Repeat(const std::vector<std::string>& pieces, std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string text;
  text.reserve(size + 64);
  while (text.size() < size) text += pieces[random() % pieces.size()];
  return text;
}

// (a) ASCII prose with punctuation, so that the whole text goes through the normaliser.
std::string Ascii(std::size_t size) {
  return Repeat({"The quick brown fox ", "jumps over the lazy dog. ", "Numbers 0123456789, ",
                 "and (brackets) too!\n", "e-mail: someone@example.org; "},
                size, 1);
}

// (e) ASCII words and white space only: the text the shortcut hands back as it is.
std::string AsciiWords(std::size_t size) {
  return Repeat({"The quick brown fox ", "jumps over the lazy dog\n", "Numbers 0123456789 ",
                 "snake_case\tand CamelCase ", "line ends too\r\n"},
                size, 5);
}

// (b) Latin, Greek and Vietnamese, decomposed.
std::string Decomposed(std::size_t size) {
  const std::vector<std::string> words = {"Caf\u00e9 ",   "na\u00efve ",      "\u00c5ngstr\u00f6m ",
                                          "\u1f00\u03bb\u03ae\u03b8\u03b5\u03b9\u03b1 ",
                                          "Ti\u1ebfng Vi\u1ec7t ", "\u0111\u01b0\u1eddng ",
                                          "\u1ea2nh h\u01b0\u1edfng. "};
  std::vector<std::string> decomposed;
  for (const auto& w : words) {
    decomposed.push_back(nolv::UnicodeNormalization::Form("NFD", w));
  }
  return Repeat(decomposed, size, 2);
}

// (c) Japanese with voiced kana and CJK compatibility ideographs.
std::string Japanese(std::size_t size) {
  std::vector<std::string> pieces = {"\u65e5\u672c\u8a9e\u306e\u6587\u7ae0\u3067\u3059\u3002",
                                     "\u304b\u3099\u304d\u3099\u304f\u3099",  // decomposed が ぎ ぐ
                                     "\u30ab\u30bf\u30ab\u30ca\u3001", "\uff21\uff22\uff23"};
  for (UChar32 c : {0xF900, 0xF91D, 0xFA0E, 0xFA11, 0xFA30, 0x2F800, 0x2F8A6}) pieces.push_back(Utf8(c));
  return Repeat(pieces, size, 3);
}

// (d) Every protected code point, each followed by up to three combining marks, over and over.
std::string ProtectedRich(std::size_t size) {
  std::mt19937 random(4);
  const icu::UnicodeSet& protectedSet = nolv::UnicodeNormalization::ExclusionSet();
  const std::vector<std::string> marks = {Utf8(0x301), Utf8(0x307), Utf8(0x323), Utf8(0x340)};
  std::string text;
  text.reserve(size + 64);
  while (text.size() < size) {
    for (int32_t r = 0; r < protectedSet.getRangeCount() && text.size() < size; ++r) {
      for (UChar32 c = protectedSet.getRangeStart(r); c <= protectedSet.getRangeEnd(r); ++c) {
        text += (random() % 2) ? "a" : "E";
        text += Utf8(c);
        for (unsigned k = random() % 4; k > 0; --k) text += marks[random() % marks.size()];
      }
    }
  }
  return text;
}

const std::string& Corpus(int which, std::size_t size) {
  static std::vector<std::string> large(5), small(5);
  auto& slot = (size == kLarge ? large : small)[static_cast<std::size_t>(which)];
  if (slot.empty()) {
    switch (which) {
      case 0: slot = Ascii(size); break;
      case 1: slot = Decomposed(size); break;
      case 2: slot = Japanese(size); break;
      case 3: slot = ProtectedRich(size); break;
      default: slot = AsciiWords(size); break;
    }
  }
  return slot;
}

// (f) "a" and then U+0301 U+0316 over and over: one run of marks of two classes, each out of
// canonical order.
const std::string& LongMarkRun(std::size_t size) {
  static std::map<std::size_t, std::string> runs;
  std::string& run = runs[size];
  if (run.empty()) {
    const std::string pair = Utf8(0x301) + Utf8(0x316);
    run.reserve(size);
    run = "a";
    while (run.size() + pair.size() <= size) run += pair;
  }
  return run;
}

const char* const kNames[] = {"a_ascii", "b_decomposed", "c_japanese", "d_protected",
                              "e_ascii_words"};

void SafeNFC(benchmark::State& state) {
  const std::string& text = Corpus(static_cast<int>(state.range(0)), kLarge);
  for (auto _ : state) benchmark::DoNotOptimize(nolv::UnicodeNormalization::NFC_Safety(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(kNames[state.range(0)]);
}

std::string IcuNFC(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  std::string out;
  out.reserve(text.size());
  icu::StringByteSink<std::string> sink(&out);
  nfc->normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink,
                     nullptr, status);
  return out;
}

void PlainNFC(benchmark::State& state) {
  const std::string& text = Corpus(static_cast<int>(state.range(0)), kLarge);
  for (auto _ : state) benchmark::DoNotOptimize(IcuNFC(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(kNames[state.range(0)]);
}

void SafeNFC_LongMarkRun(benchmark::State& state) {
  const std::string& text = LongMarkRun(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(nolv::UnicodeNormalization::NFC_Safety(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel("f_long_mark_run");
}

void PlainNFC_LongMarkRun(benchmark::State& state) {
  const std::string& text = LongMarkRun(kMarkRun);
  for (auto _ : state) benchmark::DoNotOptimize(IcuNFC(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel("f_long_mark_run");
}

void SafeNFC_1MB(benchmark::State& state) {
  const std::string& text = Corpus(3, kSmall);
  for (auto _ : state) benchmark::DoNotOptimize(nolv::UnicodeNormalization::NFC_Safety(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(kNames[3]);
}

void PlaceholderProcedure_1MB(benchmark::State& state) {
  const std::string& text = Corpus(3, kSmall);
  for (auto _ : state) {
    benchmark::DoNotOptimize(nolv::testing::PlaceholderProcedure(text));
    nolv::cocoa::DrainAutoreleasePool();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(kNames[3]);
}

BENCHMARK(SafeNFC)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainNFC)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(SafeNFC_1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(PlaceholderProcedure_1MB)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(SafeNFC_LongMarkRun)->Arg(kMarkRun)->Arg(4 * kMarkRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainNFC_LongMarkRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
