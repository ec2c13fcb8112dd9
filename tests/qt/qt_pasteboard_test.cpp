#include <string>

#include "qt_test_support.h"

namespace nolv::qt {
namespace {

using testing::Run;
using namespace std::chrono_literals;

// The clipboard as other applications see it, through xclip.
testing::CommandResult ReadWithXclip(const char* target = "UTF8_STRING") {
  return Run(QStringLiteral("xclip"), {"-selection", "clipboard", "-o", "-t", target});
}

// Another application takes the clipboard with `bytes` (xclip keeps serving it in the background).
void SetWithXclip(const QByteArray& bytes, const char* target = "UTF8_STRING") {
  ASSERT_EQ(Run(QStringLiteral("xclip"), {"-selection", "clipboard", "-i", "-t", target}, bytes).status, 0);
}

class QtPasteboardTest : public testing::QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    if (IsSkipped()) return;
    // Nolv writes in answer to a hotkey press, which gives it the server time that the X server
    // compares with the clipboard owner's.
    hotkey_ = backend().Hotkeys().Register(107 /* F14 */, 4096 /* control */, false,
                                           [this] { ++presses_; });
  }
  void Press() {
    const int before = presses_;
    // The physical F14 key; the usual maps give it another keysym than F14.
    ASSERT_TRUE(testing::Xdotool({"key", "ctrl+XF86Launch5"}));
    ASSERT_TRUE(testing::PumpUntil([&] { return presses_ > before; }));
  }
  QtPasteboard& pasteboard() { return backend().Pasteboard(); }
  std::string PlainText() {
    const auto items = pasteboard().Items();
    if (items.empty()) return "<none>";
    EXPECT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].types.size(), 1U);
    EXPECT_EQ(items[0].types[0].first, platform::kPlainTextType);
    return items[0].types[0].second;
  }
  std::unique_ptr<platform::HotkeyRegistration> hotkey_;
  int presses_ = 0;
  bool Write(const std::string& text) {
    platform::PasteboardItemData item;
    item.types.emplace_back(platform::kPlainTextType, text);
    return pasteboard().WriteItems({item});
  }
  // Waits until the clipboard shows what xclip was given (Qt learns of the new owner by an event).
  bool SeesText(const std::string& text) {
    return testing::PumpUntil([&] { return PlainText() == text; }, 3s);
  }
};

TEST_F(QtPasteboardTest, TextOfAnotherApplicationIsReadAsItsBytes) {
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"ASCII", "plain text"},
      {"decomposed", "e\xcc\x81t\xc3\xa9"},
      {"astral and CJK", "\xf0\x9f\x87\xaf\xf0\x9f\x87\xb5 \xef\xa4\x80"},
      {"line ends", "a\r\nb\nc\r"},
      // Not UTF-8: it must arrive as it is, not repaired into U+FFFD, so that Nolv can leave it alone.
      {"invalid UTF-8", QByteArray("caf\xe9 \xff\xfe", 7)},
      {"a real U+FFFD", "\xef\xbf\xbd ok"},
  };
  for (const auto& c : cases) {
    SetWithXclip(c.bytes);
    EXPECT_TRUE(SeesText(c.bytes.toStdString())) << c.what << ": " << PlainText();
  }
}

TEST_F(QtPasteboardTest, OnlyPlainTextTargetsAreText) {
  const struct {
    const char* target;
    QByteArray bytes;
    const char* text;  // nullptr: no plain text, no items
  } cases[] = {
      // A list of copied files, spelt as text by Qt: taking it for text would replace the files.
      {"text/uri-list", "file:///tmp/a%CC%81\r\n", nullptr},
      {"text/html", "<p>Cafe\xcc\x81</p>", nullptr},
      {"image/png", QByteArray("\x89PNG\r\n\x1a\n", 8), nullptr},
      {"UTF8_STRING", "Cafe\xcc\x81", "Cafe\xcc\x81"},
      {"text/plain;charset=utf-8", "Cafe\xcc\x81", "Cafe\xcc\x81"},
      {"text/plain", "Cafe\xcc\x81", "Cafe\xcc\x81"},
      {"STRING", "caf\xe9", "caf\xc3\xa9"},  // Latin-1
  };
  for (const auto& c : cases) {
    SetWithXclip(c.bytes, c.target);
    if (c.text == nullptr) {
      EXPECT_TRUE(testing::PumpUntil([&] { return pasteboard().Items().empty(); }, 3s))
          << c.target << ": " << PlainText();
    } else {
      EXPECT_TRUE(SeesText(c.text)) << c.target << ": " << PlainText();
    }
  }
}

TEST_F(QtPasteboardTest, WrittenTextIsServedAsUtf8ToOtherApplications) {
  const std::string text = "Cafe\xcc\x81 \xe2\x84\xab \xf0\x9f\x91\x8b\xf0\x9f\x8f\xbd";
  ASSERT_TRUE(Write(text));
  for (const char* target : {"UTF8_STRING", "text/plain"}) {
    const auto read = ReadWithXclip(target);
    EXPECT_EQ(read.status, 0) << target;
    EXPECT_EQ(read.out.toStdString(), text) << target;
  }
  EXPECT_EQ(PlainText(), text);
}

TEST_F(QtPasteboardTest, OneMegabyteRoundTrip) {
  std::string big;
  while (big.size() < (1 << 20)) big += "A\xcc\x8a line of decomposed text, \xe3\x81\x8b\xe3\x82\x99\n";
  SetWithXclip(QByteArray::fromStdString(big));
  ASSERT_TRUE(SeesText(big));
  Press();
  ASSERT_TRUE(Write(big + "!"));
  const auto read = ReadWithXclip();
  EXPECT_EQ(read.out.size(), static_cast<qsizetype>(big.size() + 1));
  EXPECT_TRUE(read.out.toStdString() == big + "!");
}

TEST_F(QtPasteboardTest, LargeTextThatIsNotUtf8ArrivesWhole) {
  std::string big;
  while (big.size() < (1 << 20)) big += "Latin-1 \xe9t\xe9 and more text\n";
  SetWithXclip(QByteArray::fromStdString(big));
  EXPECT_TRUE(SeesText(big));
}

TEST_F(QtPasteboardTest, NoTextMeansNoItems) {
  SetWithXclip(QByteArray("\x89PNG\r\n\x1a\n", 8), "image/png");
  EXPECT_TRUE(testing::PumpUntil([&] { return pasteboard().Items().empty(); }, 3s));
  Press();
  ASSERT_TRUE(Write("mine"));
  pasteboard().ClearContents();
  EXPECT_TRUE(pasteboard().Items().empty());
  EXPECT_NE(ReadWithXclip().status, 0);
}

TEST_F(QtPasteboardTest, ClearCountsChangesAndWritingNoTextEmptiesTheClipboard) {
  const long first = pasteboard().ClearContents();
  EXPECT_GT(pasteboard().ClearContents(), first);
  ASSERT_TRUE(Write("kept?"));
  platform::PasteboardItemData image;
  image.types.emplace_back("public.png", "\x89PNG");
  EXPECT_TRUE(pasteboard().WriteItems({image}));
  EXPECT_TRUE(pasteboard().Items().empty());
  EXPECT_TRUE(pasteboard().WriteItems({}));
  EXPECT_TRUE(pasteboard().Items().empty());
}

TEST_F(QtPasteboardTest, EmptyTextIsAnEmptyItem) {
  ASSERT_TRUE(Write(""));
  EXPECT_EQ(PlainText(), "");
}

}  // namespace
}  // namespace nolv::qt
