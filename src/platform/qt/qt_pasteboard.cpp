#include "platform/qt/qt_pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace nolv::qt {

namespace {
QClipboard* Clipboard() {
  return QCoreApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

std::vector<platform::PasteboardItemData> QtPasteboard::Items() {
  std::vector<platform::PasteboardItemData> items;
  QClipboard* clipboard = Clipboard();
  if (clipboard == nullptr) return items;
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  if (data == nullptr || !data->hasText()) return items;
  QByteArray bytes;
  if (clipboard->ownsClipboard()) {
    bytes = data->text().toUtf8();
  } else {
    // Asking for the target by its X name gives the owner's bytes untouched; "text/plain" would come
    // back decoded and re-encoded, with every invalid byte silently replaced by U+FFFD.
    bytes = data->data(QStringLiteral("UTF8_STRING"));
    if (bytes.isNull()) bytes = data->text().toUtf8();
  }
  if (bytes.endsWith('\0')) bytes.chop(1);
  platform::PasteboardItemData item;
  item.types.emplace_back(platform::kPlainTextType, bytes.toStdString());
  items.push_back(std::move(item));
  return items;
}

long QtPasteboard::ClearContents() {
  if (QClipboard* clipboard = Clipboard(); clipboard != nullptr) clipboard->clear(QClipboard::Clipboard);
  return ++changeCount_;
}

bool QtPasteboard::WriteItems(const std::vector<platform::PasteboardItemData>& items) {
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
      return true;
    }
  }
  // Nothing Nolv can offer: the pasteboard ends up empty, as after clearContents.
  clipboard->clear(QClipboard::Clipboard);
  ++changeCount_;
  return true;
}

}  // namespace nolv::qt
