#include "platform/qt/qt_pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/qt/qt_signal_watch.h"
#include "platform/qt/qt_trace.h"
#include "platform/qt/x11_selection_reader.h"

namespace nolv::qt {

namespace {
QClipboard* Clipboard() {
  return QCoreApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

namespace {
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void TraceTransfer(const char* what, std::size_t bytes, std::chrono::steady_clock::time_point start) {
  if (!TraceEnabled()) return;
  char line[96];
  std::snprintf(line, sizeof line, "clipboard %s %zu bytes in %.3f ms", what, bytes, MillisecondsSince(start));
  Trace(line);
}
}  // namespace

std::vector<platform::PasteboardItemData> QtPasteboard::Items() {
  QtSignalWatch::InterruptIfArrived();
  const auto started = std::chrono::steady_clock::now();
  std::vector<platform::PasteboardItemData> items;
  QClipboard* clipboard = Clipboard();
  if (clipboard == nullptr) return items;
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  if (data == nullptr || !data->hasText()) return items;
  const QString text = data->text();
  std::string bytes;
  if (!clipboard->ownsClipboard() && text.contains(QChar::ReplacementCharacter)) {
    // Qt decodes the owner's bytes and replaces whatever is not UTF-8 by U+FFFD; written back, that
    // would corrupt the user's text. Fetch the bytes themselves to tell a real U+FFFD from a repair.
    std::optional<std::string> raw =
        ReadSelectionBytes("CLIPBOARD", "UTF8_STRING", std::chrono::seconds(2));
    // Unable to tell: no text, so that nothing is written over what the user copied.
    if (!raw) return items;
    bytes = std::move(*raw);
    if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  } else {
    bytes = text.toUtf8().toStdString();
  }
  // The read may have waited for the owner: a signal that came meanwhile ends the press here.
  QtSignalWatch::InterruptIfArrived();
  TraceTransfer("read", bytes.size(), started);
  platform::PasteboardItemData item;
  item.types.emplace_back(platform::kPlainTextType, std::move(bytes));
  items.push_back(std::move(item));
  return items;
}

long QtPasteboard::ClearContents() {
  QtSignalWatch::InterruptIfArrived();
  if (QClipboard* clipboard = Clipboard(); clipboard != nullptr) clipboard->clear(QClipboard::Clipboard);
  return ++changeCount_;
}

bool QtPasteboard::WriteItems(const std::vector<platform::PasteboardItemData>& items) {
  // Taking the clipboard now would end it with this process: the owner keeps it.
  QtSignalWatch::InterruptIfArrived();
  const auto started = std::chrono::steady_clock::now();
  QClipboard* clipboard = Clipboard();
  if (clipboard == nullptr) return false;
  for (const auto& item : items) {
    for (const auto& [type, bytes] : item.types) {
      if (type != platform::kPlainTextType) continue;
      auto* data = new QMimeData;
      // setText, not setData("text/plain;charset=utf-8"): only "text/plain" makes Qt offer UTF8_STRING,
      // the target that other X clients ask for.
      data->setText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
      clipboard->setMimeData(data, QClipboard::Clipboard);
      ++changeCount_;
      TraceTransfer("written", bytes.size(), started);
      // The server refuses the selection to a request older than the current owner's; Qt's time
      // comes from the last event it saw (the hotkey press).
      return clipboard->ownsClipboard();
    }
  }
  // Nothing Nolv can offer: the pasteboard ends up empty, as after clearContents.
  clipboard->clear(QClipboard::Clipboard);
  ++changeCount_;
  return true;
}

}  // namespace nolv::qt
