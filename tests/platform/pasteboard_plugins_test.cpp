/*
 * Tests the pasteboard plugin classes over the headless pasteboard, and MemoryBlock, which carries
 * item data. stringForType returns text only when the stored bytes are valid UTF-8. Items are
 * written as a list with their types kept in order, and a refused write leaves the old contents in
 * place. MemoryBlock range checks must throw OutOfBoundsException instead of reading outside the
 * block.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/exceptions.h"
#include "platform/framework/memory_block.h"
#include "platform/headless/headless_pasteboard.h"
#include "platform/headless/hotkey_driver.h"
#include "platform/plugins/nspasteboard_item_mbs.h"
#include "platform/plugins/nspasteboard_mbs.h"

namespace nolv::testing {
namespace {

// The string type name is taken from the plugin, so the tests use whatever key the plugin defines
// for text.
const std::string kText = plugins::NSPasteboardMBS::NSPasteboardTypeString();

TEST(NSPasteboardMBS, StringForTypeGivesValidTextOnly) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string expected;
  };
  // Only well-formed UTF-8 is returned, and an embedded NUL is allowed. Latin-1, an overlong form,
  // a surrogate, a code point above the Unicode range and a truncated sequence each give "" for
  // the whole text, not a partial result.
  const Case cases[] = {
      {"ASCII", "plain", "plain"},
      {"UTF-8", "caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"NUL inside", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"Latin-1", "caf\xE9", ""},
      {"overlong slash", "\xC0\xAF", ""},
      {"surrogate", "\xED\xB0\x80", ""},
      {"past U+10FFFF", "\xF4\x90\x80\x80", ""},
      {"truncated", "ab\xE2\x82", ""},
  };
  for (const auto& c : cases) {
    // PutText replaces the whole board for each case.
    headless::Pasteboard().PutText(c.bytes);
    EXPECT_EQ(plugins::NSPasteboardMBS().stringForType(kText), c.expected) << c.what;
  }
}

TEST(NSPasteboardMBS, StringForTypeOfAMissingTypeIsEmpty) {
  // Only an image type is on the board, so the string type is missing. Asking for the image type
  // as text still gives "". Put({}) empties the board.
  headless::Pasteboard().PutData("public.png", "\x89PNG");
  plugins::NSPasteboardMBS pasteboard;
  EXPECT_EQ(pasteboard.stringForType(kText), "");
  EXPECT_EQ(pasteboard.stringForType("public.png"), "") << "image bytes are no text";
  headless::Pasteboard().Put({});
  EXPECT_EQ(pasteboard.stringForType(kText), "");
}

TEST(NSPasteboardMBS, ItemsAreWrittenWithTheirTypesInOrder) {
  auto item = std::make_shared<plugins::NSPasteboardItemMBS>();
  item->dataForType("public.rtf", framework::MemoryBlock::FromString("{\\rtf1}"));
  // With a block argument dataForType stores data, and without one it reads it back. Storing the
  // same type again replaces the data and keeps the type in its first position.
  item->dataForType(kText, framework::MemoryBlock::FromString("first"));
  item->dataForType(kText, framework::MemoryBlock::FromString("second"));  // replaces in place

  plugins::NSPasteboardMBS pasteboard;
  const long before = headless::Pasteboard().ChangeCount();
  // clearContents returns the new change count, which must exceed the count read before.
  EXPECT_GT(pasteboard.clearContents(), before);
  // The null entry is skipped, so one item is written.
  EXPECT_TRUE(pasteboard.SetPasteboardItems({item, nullptr}));

  const auto items = pasteboard.pasteboardItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->types(), (std::vector<std::string>{"public.rtf", kText}));
  EXPECT_EQ(items[0]->dataForType(kText).StringValue(), "second");
  // An absent type gives an empty block, not an exception.
  EXPECT_EQ(items[0]->dataForType("public.html").Size(), 0u);
  EXPECT_EQ(pasteboard.stringForType(kText), "second");
}

TEST(NSPasteboardMBS, RefusedWriteAnswersFalseAndKeepsTheContents) {
  headless::Pasteboard().PutText("kept");
  // FailWrites(1) refuses only the next write. The refused write must keep "kept", and the retry
  // must succeed.
  headless::Pasteboard().FailWrites(1);
  auto item = std::make_shared<plugins::NSPasteboardItemMBS>();
  item->dataForType(kText, framework::MemoryBlock::FromString("new"));

  plugins::NSPasteboardMBS pasteboard;
  EXPECT_FALSE(pasteboard.SetPasteboardItems({item}));
  EXPECT_EQ(headless::Pasteboard().Text(), "kept");
  EXPECT_TRUE(pasteboard.SetPasteboardItems({item})) << "only the next write was refused";
  EXPECT_EQ(headless::Pasteboard().Text(), "new");
}

TEST(MemoryBlock, HoldsTheBytesOfAText) {
  const std::string bytes("a\0\xC3\xA9", 4);
  // The bytes are kept as given, including the NUL. Byte returns the unsigned value, so 0xC3
  // compares as 195 rather than as a negative char. MemoryBlock(3) is zero-filled.
  const auto block = framework::MemoryBlock::FromString(bytes);
  EXPECT_EQ(block.Size(), 4u);
  EXPECT_EQ(block.StringValue(), bytes);
  EXPECT_EQ(block.StringValue(2, 2), "\xC3\xA9");
  EXPECT_EQ(block.Byte(2), 0xC3);
  EXPECT_EQ(framework::MemoryBlock(3).StringValue(), std::string(3, '\0'));
}

TEST(MemoryBlock, RangesOutsideTheBlockAreRefused) {
  auto block = framework::MemoryBlock::FromString("abcd");
  struct Range {
    std::int64_t offset, length;
  };
  // Offset and length must both be non-negative, and offset plus length must not exceed Size. The
  // INT64_MAX cases require that this sum is checked without wrapping round. A zero-length range
  // at offset 4 is allowed, so ("4,0") gives "" while Byte(4) throws.
  for (const Range r : {Range{-1, 1}, Range{0, 5}, Range{4, 1}, Range{5, 0}, Range{2, -1},
                        Range{1, INT64_MAX}, Range{INT64_MAX, 1}}) {
    EXPECT_THROW(block.StringValue(r.offset, r.length), framework::OutOfBoundsException)
        << r.offset << "," << r.length;
  }
  EXPECT_EQ(block.StringValue(4, 0), "");
  EXPECT_THROW(block.Byte(4), framework::OutOfBoundsException);
  EXPECT_THROW(block.Byte(-1, 0), framework::OutOfBoundsException);
  // A negative block size throws as well.
  EXPECT_THROW(framework::MemoryBlock(-1), framework::OutOfBoundsException);
}

}  // namespace
}  // namespace nolv::testing
