#include "platform/framework/pcre2_code.h"

#include <algorithm>
#include <limits>
#include <list>
#include <mutex>
#include <utility>

namespace nolv::framework::pcre2 {
namespace {

constexpr std::size_t kCacheCapacity = 64;

// The engine's match limit bounds the work of one match attempt. A fixed limit (the engine's
// default is ten million) also stops a pattern that is merely linear once the subject is long
// enough: ^[\w\s]+$ spends about one unit per byte giving back what it took when the text ends
// in a full stop, so a 12 MB clipboard text failed where a 4 MB one passed. The limit therefore
// grows with the subject: patterns that do a bounded amount of work per byte spend a unit or two per
// byte, so this many per byte leaves them ample room, while a pattern whose work grows faster than
// the subject (nested quantifiers, backtracking over every start) still runs into it.
constexpr std::uint64_t kBaseMatchLimit = 10'000'000;
constexpr std::uint64_t kMatchLimitPerByte = 16;

std::uint32_t MatchLimitFor(std::size_t subjectSize) {
  const std::uint64_t limit =
      kBaseMatchLimit + kMatchLimitPerByte * static_cast<std::uint64_t>(subjectSize);
  constexpr std::uint64_t kMost = std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(std::min(limit, kMost));
}

struct Entry {
  std::string pattern;
  std::uint32_t options;
  std::uint32_t newline;
  std::shared_ptr<const CompiledPattern> compiled;
};

std::mutex& CacheMutex() {
  static std::mutex mutex;
  return mutex;
}

// Most recently used first.
std::list<Entry>& Cache() {
  static std::list<Entry> cache;
  return cache;
}

bool JitAvailable() {
  static const bool available = [] {
    std::uint32_t jit = 0;
    return pcre2_config(PCRE2_CONFIG_JIT, &jit) >= 0 && jit != 0;
  }();
  return available;
}

}  // namespace

std::string ErrorText(int errorNumber) {
  PCRE2_UCHAR buffer[256];
  const int length = pcre2_get_error_message(errorNumber, buffer, sizeof buffer);
  if (length < 0) return "unknown error " + std::to_string(errorNumber);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

bool IsSubjectError(int rc) {
  return (rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21) ||
         rc == PCRE2_ERROR_BADUTFOFFSET || rc == PCRE2_ERROR_BADOFFSET;
}

std::shared_ptr<const CompiledPattern> Compile(std::string_view pattern, std::uint32_t options,
                                               std::uint32_t newline, CompileError& error) {
  {
    std::lock_guard lock(CacheMutex());
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
      if (it->options == options && it->newline == newline && it->pattern == pattern) {
        cache.splice(cache.begin(), cache, it);
        return cache.front().compiled;
      }
    }
  }

  std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
      pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
  if (!context) {
    error = {PCRE2_ERROR_NOMEMORY, 0, ErrorText(PCRE2_ERROR_NOMEMORY)};
    return nullptr;
  }
  pcre2_set_newline(context.get(), newline);
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   options, &errorCode, &errorOffset, context.get());
  if (code == nullptr) {
    error = {errorCode, errorOffset, ErrorText(errorCode)};
    return nullptr;
  }
  // JIT code is built once per cached pattern; a pattern the JIT refuses still runs interpreted.
  if (JitAvailable()) pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
  auto compiled = std::make_shared<const CompiledPattern>(code);

  std::lock_guard lock(CacheMutex());
  auto& cache = Cache();
  cache.push_front(Entry{std::string(pattern), options, newline, compiled});
  if (cache.size() > kCacheCapacity) cache.pop_back();
  return compiled;
}

MatchResult Match(const CompiledPattern& pattern, std::string_view subject, std::size_t start,
                  std::uint32_t matchOptions) {
  MatchResult result;
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(pattern.Code(), nullptr), &pcre2_match_data_free);
  if (!data) {
    result.rc = PCRE2_ERROR_NOMEMORY;
    return result;
  }
  std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)> context(
      pcre2_match_context_create(nullptr), &pcre2_match_context_free);
  if (!context) {
    result.rc = PCRE2_ERROR_NOMEMORY;
    return result;
  }
  pcre2_set_match_limit(context.get(), MatchLimitFor(subject.size()));
  // An empty subject still needs a valid pointer.
  const auto* bytes = reinterpret_cast<PCRE2_SPTR>(subject.empty() ? "" : subject.data());
  result.rc = pcre2_match(pattern.Code(), bytes, subject.size(), start, matchOptions, data.get(),
                          context.get());
  if (result.rc > 0) {
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    const std::uint32_t pairs = pcre2_get_ovector_count(data.get());
    result.groups.reserve(pairs);
    for (std::uint32_t i = 0; i < pairs; ++i) {
      result.groups.emplace_back(ovector[2 * i], ovector[2 * i + 1]);
    }
  }
  return result;
}

}  // namespace nolv::framework::pcre2
