#include "platform/qt/x11_plain_text.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/qt/x11_selection_reader.h"

namespace nolv::qt {

namespace {
struct TextTarget {
  const char* name;
  bool latin1;
};

// In the order of preference: the UTF-8 targets first, since STRING cannot hold most of what a
// press normalises.
constexpr TextTarget kTextTargets[] = {
    {"UTF8_STRING", false},
    {"text/plain;charset=utf-8", false},
    {"text/plain", false},
    {"STRING", true},
};

// Owners differ in the letter case of MIME names ("charset=UTF-8").
bool SameName(const std::string& offered, const char* wanted) {
  return std::equal(offered.begin(), offered.end(), wanted, wanted + std::char_traits<char>::length(wanted),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}
}  // namespace

std::optional<std::string> ReadClipboardPlainText(std::chrono::milliseconds timeout) {
  SelectionReader reader("CLIPBOARD", timeout);
  const std::optional<std::vector<std::string>> targets = reader.Targets();
  if (!targets) return std::nullopt;
  for (const TextTarget& wanted : kTextTargets) {
    const auto offered = std::find_if(targets->begin(), targets->end(),
                                      [&](const std::string& name) { return SameName(name, wanted.name); });
    if (offered == targets->end()) continue;
    // A refused target lets the next one be tried; an owner that went silent answers nothing more
    // without another wait (the reader sees to that).
    std::optional<std::string> bytes = reader.Bytes(*offered);
    if (!bytes) continue;
    // Some owners send the terminating NUL of a C string along.
    if (!bytes->empty() && bytes->back() == '\0') bytes->pop_back();
    if (!wanted.latin1) return bytes;
    return QString::fromLatin1(bytes->data(), static_cast<qsizetype>(bytes->size())).toUtf8().toStdString();
  }
  return std::nullopt;
}

}  // namespace nolv::qt
