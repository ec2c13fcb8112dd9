#include "platform/qt/x11_plain_text.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/qt/x11_compound_text.h"

namespace nolv::qt {

namespace {
enum class Encoding { kUtf8, kCompoundText, kLatin1 };

struct TextTarget {
  const char* name;
  Encoding encoding;
};

// In the order of preference: the UTF-8 targets first, then COMPOUND_TEXT, which holds what older
// toolkits offer beyond Latin-1; STRING last, since it cannot hold most of what a press normalises.
constexpr TextTarget kTextTargets[] = {
    {"UTF8_STRING", Encoding::kUtf8},
    {"text/plain;charset=utf-8", Encoding::kUtf8},
    {"text/plain", Encoding::kUtf8},
    {"COMPOUND_TEXT", Encoding::kCompoundText},
    {"STRING", Encoding::kLatin1},
};

// Owners differ in the letter case of MIME names ("charset=UTF-8").
bool SameName(const std::string& offered, const char* wanted) {
  return std::equal(offered.begin(), offered.end(), wanted, wanted + std::char_traits<char>::length(wanted),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

std::string Describe(SelectionStop stop, const SelectionWaits& waits) {
  const auto seconds = [](std::chrono::milliseconds ms) { return std::to_string((ms.count() + 999) / 1000); };
  switch (stop) {
    case SelectionStop::kOwnerSilent:
      return "the clipboard's owner did not answer within " + seconds(waits.each) +
             " s; the clipboard is left alone";
    case SelectionStop::kTooSlow:
      return "the clipboard's owner did not send its text within " + seconds(waits.whole) +
             " s; the clipboard is left alone";
    case SelectionStop::kNone:
    case SelectionStop::kInterrupted:
      break;
  }
  return {};
}

ClipboardPlainText Ended(const SelectionReader& reader, const SelectionWaits& waits) {
  return {std::nullopt, Describe(reader.Stopped(), waits)};
}
}  // namespace

ClipboardPlainText ReadClipboardPlainText(const SelectionWaits& waits) {
  SelectionReader reader("CLIPBOARD", waits);
  const std::optional<std::vector<std::string>> targets = reader.Targets();
  if (!targets) return Ended(reader, waits);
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
    switch (wanted.encoding) {
      case Encoding::kUtf8:
        return {std::move(bytes), {}};
      case Encoding::kLatin1: {
        const QString text = QString::fromLatin1(bytes->data(), static_cast<qsizetype>(bytes->size()));
        return {text.toUtf8().toStdString(), {}};
      }
      case Encoding::kCompoundText:
        if (std::optional<std::string> text = CompoundTextToUtf8(reader.OwnDisplay(), *bytes)) {
          return {std::move(text), {}};
        }
        // STRING would hold the same text with every character beyond Latin-1 replaced: the owner
        // keeps the clipboard rather than get that copy back.
        return {std::nullopt, "the clipboard's COMPOUND_TEXT has characters without a UTF-8 form; the "
                              "clipboard is left alone"};
    }
  }
  return Ended(reader, waits);
}

}  // namespace nolv::qt
