#include "platform/qt/qt_pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

#include "platform/qt/qt_signal_watch.h"
#include "platform/qt/qt_trace.h"
#include "platform/qt/x11_plain_text.h"

namespace nolv::qt {

namespace {
// How long a press waits for each answer of the clipboard's owner, as Qt waits for it, and for the
// whole read: the display stays dimmed meanwhile.
constexpr std::chrono::seconds kOwnerTimeout{5};
constexpr std::chrono::seconds kReadLimit{30};

QClipboard* Clipboard() {
  return QCoreApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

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
  std::optional<std::string> text;
  if (clipboard->ownsClipboard()) {
    // Nolv's own text, which this process serves: asking the server for it would wait on ourselves.
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (data != nullptr && data->hasFormat(QStringLiteral("text/plain"))) {
      text = data->text().toUtf8().toStdString();
    }
  } else {
    // A signal ends every wait of the read at once, and the press with it (below).
    ClipboardPlainText read = ReadClipboardPlainText(
        {kOwnerTimeout, kReadLimit, QtSignalWatch::WakeFd(), [] { return QtSignalWatch::Arrived(); }});
    if (!read.problem.empty() && !QtSignalWatch::Arrived()) {
      std::cerr << "nolv: " << read.problem << std::endl;
    }
    text = std::move(read.text);
  }
  // The read may have waited for the owner: a signal that came meanwhile ends the press here.
  QtSignalWatch::InterruptIfArrived();
  if (!text) return items;
  TraceTransfer("read", text->size(), started);
  platform::PasteboardItemData item;
  item.types.emplace_back(platform::kPlainTextType, std::move(*text));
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
