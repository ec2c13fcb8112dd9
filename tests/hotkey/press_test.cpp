/*
 * Runs the hotkey's press action against the headless platform, where each test puts text on the
 * pasteboard, activates and presses the hotkey, then checks what the headless pasteboard, dialogs
 * and gamma recorded. A press dims display 0, reads the clipboard once, and then takes one of two
 * paths. It either clears the clipboard and writes back the normalised plain text, or, when
 * warnings are on and a flagged kind is found, shows one modal alert and leaves the clipboard as
 * it was. The tests expect the display restored after alerts, refused writes and thrown failures,
 * with errors reaching the framework's default handling as message boxes. Table-driven tests call
 * ResetPlatform and SetUp for each row so that counts and fades start over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkey_fixture.h"
#include "platform/framework/exceptions.h"

namespace nolv::testing {
namespace {

using Operation = headless::HeadlessPasteboard::Operation;

// Expected alert lines, one per warning kind. The alert lists the kinds found in the order these
// constants are declared, not the order their characters appear in the text.
const std::string kCombining = "\xE2\x80\xA2 Combining Character detected.";
const std::string kEmoji = "\xE2\x80\xA2 Emoji Modifier detected.";
const std::string kRegional = "\xE2\x80\xA2 Regional Indicator Symbol detected.";
const std::string kPrivateUse = "\xE2\x80\xA2 Private Use Area (PUA) detected.";
const std::string kRadical = "\xE2\x80\xA2 CJK Radical/Kangxi Radical detected.";
const std::string kCompatibility = "\xE2\x80\xA2 CJK Compatible Ideograph detected.";
const std::string kVertical = "\xE2\x80\xA2 Vertical Text Punctuation detected.";

// Puts one newline between items and none after the last, so {a, b} gives "a\nb" and an empty
// vector gives "". This is the exact form the alert's explanation is compared with.
std::string Lines(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i == 0 ? "" : "\n") + lines[i];
  return joined;
}

using HotkeyPressTest = HotkeyTest;

// One row of the press table: the pasteboard text, the warning setting, and either the alert lines
// expected or the text expected to be written back.
struct PressCase {
  const char* what;
  std::string text;
  // Copied into App().IsWarning before the press. With false, even flagged characters are only
  // normalised and written back, as the rows with warnings off show.
  bool warnings;
  // Empty: the text is written back as `written`; otherwise the alert shows these lines.
  std::vector<std::string> alert;
  std::string written;
};

// Table-driven over every outcome of a single press, checking the alert text, the clipboard
// contents, and how many clears, writes and fades happened.
TEST_F(HotkeyPressTest, PressNormalisesOrWarns) {
  // The rows named after code points are boundary checks on the warning tables. The compatibility,
  // vertical and radical rows alert, while the unified ideograph, sesame dot and dashed overline
  // rows are written back unchanged.
  const PressCase cases[] = {
      {"composable mark", "e\xCC\x81", true, {}, "\xC3\xA9"},
      {"mark without precomposed form", "q\xCC\x81", true, {kCombining}, ""},
      {"mark, warnings off", "q\xCC\x81", false, {}, "q\xCC\x81"},
      {"flag then skin tone: table order, not text order",
       "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD", true, {kEmoji, kRegional}, ""},
      {"all seven kinds, in reverse text order",
       "\xEF\xB8\x90\xEF\xA4\x80\xE2\xBC\x80\xEE\x80\x80\xF0\x9F\x87\xAF\xF0\x9F\x8F\xBBq\xCC\x81", true,
       {kCombining, kEmoji, kRegional, kPrivateUse, kRadical, kCompatibility, kVertical}, ""},
      {"U+F900 compatibility ideograph", "\xEF\xA4\x80", true, {kCompatibility}, ""},
      {"U+FA0E is a unified ideograph", "\xEF\xA8\x8E", true, {}, "\xEF\xA8\x8E"},
      {"U+FE10 vertical comma", "\xEF\xB8\x90", true, {kVertical}, ""},
      {"U+FE45 sesame dot", "\xEF\xB9\x85", true, {}, "\xEF\xB9\x85"},
      {"U+FE49 dashed overline", "\xEF\xB9\x89", true, {}, "\xEF\xB9\x89"},
      {"U+2F00 Kangxi radical", "\xE2\xBC\x80", true, {kRadical}, ""},
      {"U+E000 private use", "\xEE\x80\x80", true, {kPrivateUse}, ""},
      {"special characters, warnings off: written back, kept",
       "\xEF\xA4\x80\xEE\x80\x80\xE2\xBC\x80", false, {}, "\xEF\xA4\x80\xEE\x80\x80\xE2\xBC\x80"},
      {"singleton stays", "\xE2\x84\xAB", false, {}, "\xE2\x84\xAB"},
      {"plain ASCII", "Hello, world!\r\n\tTabs", true, {}, "Hello, world!\r\n\tTabs"},
      {"a text that is already NFC is still written", "caf\xC3\xA9", true, {}, "caf\xC3\xA9"},
      // Nothing on the way may take the text for a C string and cut it short.
      {"embedded NUL", std::string("e\xCC\x81\0tail", 8), true, {}, std::string("\xC3\xA9\0tail", 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from a freshly reset platform and fixture, so the counts and fades checked
    // below belong to this row's press alone.
    testing::ResetPlatform();
    SetUp();
    App().IsWarning = c.warnings;
    Pasteboard().PutText(c.text);
    ActivateAndPress();

    if (c.alert.empty()) {
      EXPECT_TRUE(Alerts().empty());
      ASSERT_EQ(Pasteboard().Contents().size(), 1u);
      // Comparing types compares each type name with its data, so the single item left must hold
      // only the plain-text type with exactly the expected bytes.
      EXPECT_EQ(Pasteboard().Contents()[0].types, PlainTextItem(c.written).types);
      // One clear and one write even for ASCII and already-normalised text: the press never skips
      // the write because nothing changed.
      EXPECT_EQ(Pasteboard().ClearCount(), 1);
      EXPECT_EQ(Pasteboard().WriteCount(), 1);
    } else {
      ASSERT_EQ(Alerts().size(), 1u);
      EXPECT_EQ(Alerts()[0].model.explanation, Lines(c.alert));
      // On the alert path nothing is rewritten, so the clipboard keeps the original text and not
      // its normalised form.
      EXPECT_EQ(Pasteboard().Text(), c.text) << "the clipboard keeps the text as it was";
      EXPECT_EQ(Pasteboard().ClearCount(), 0);
      EXPECT_EQ(Pasteboard().WriteCount(), 0);
    }
    // Every row, alerting or not, dims to 850 once and restores to 1000 once.
    EXPECT_EQ(FadeIntensities(), (std::vector<int>{850, 1000}));
  }
}

// The alert comes from the dialog model, not from the plain message box path that the failure
// tests use for reported errors, which is why MessageBoxTexts must stay empty.
TEST_F(HotkeyPressTest, AlertIsAModalNoteWithOnlyAnOkButton) {
  Pasteboard().PutText("q\xCC\x81");
  ActivateAndPress();

  const auto alerts = Alerts();
  ASSERT_EQ(alerts.size(), 1u);
  const auto& alert = alerts[0].model;
  EXPECT_EQ(alert.icon, 1);
  EXPECT_EQ(alert.message, "Warning from Nolv");
  EXPECT_EQ(alert.action.caption, "OK");
  EXPECT_TRUE(alert.action.visible);
  EXPECT_FALSE(alert.cancel.visible);
  EXPECT_FALSE(alert.alternate.visible);
  EXPECT_TRUE(Dialogs().MessageBoxTexts().empty());
}

TEST_F(HotkeyPressTest, DisplayStaysDimmedAndClipboardUntouchedWhileTheAlertIsOpen) {
  Pasteboard().PutText("\xEE\x80\x80");
  int intensityDuringAlert = -1;
  std::size_t operationsDuringAlert = 99;
  // The answerer runs while the alert is open, so it samples the display and the pasteboard counts
  // at that moment. The sentinels -1 and 99 would show if it never ran.
  Dialogs().SetAnswerer([&](const headless::ShownDialog&) {
    intensityDuringAlert = Gamma().Intensity(0);
    operationsDuringAlert = Pasteboard().ClearCount() + Pasteboard().WriteCount();
    return platform::DialogAnswer::Action;
  });
  ActivateAndPress();

  EXPECT_EQ(intensityDuringAlert, 850);
  EXPECT_EQ(operationsDuringAlert, 0u);
  EXPECT_EQ(Gamma().Intensity(0), 1000);
}

TEST_F(HotkeyPressTest, PressDuringTheAlertIsDropped) {
  // The alert's modal loop delivers the presses made while it is open; none may start inside it.
  Pasteboard().PutText("x\xCC\x81");
  int alertsOpen = 0;
  std::vector<int> fadesDuringAlert;
  int intensityDuringAlert = -1;
  std::size_t operationsDuringAlert = 99;
  Dialogs().SetAnswerer([&](const headless::ShownDialog&) {
    // Each dialog shown calls the answerer; counting them catches a second alert opened by a
    // nested press, which is answered at once so the test cannot hang.
    if (++alertsOpen > 1) return platform::DialogAnswer::Action;  // stacked on the first
    // Operations recorded from here on are only those caused by the nested presses.
    const auto operationsBefore = Pasteboard().Operations().size();
    for (const char* text : {"e\xCC\x81", "q\xCC\x81"}) {
      Pasteboard().PutText(text);
      // The press still reaches the registered item (1), so the dropping has to happen in the
      // handler itself.
      EXPECT_EQ(headless::PressHotkey(kF14, kCommand), 1);
    }
    // Only the outer press's dim has happened at this point; the nested presses added no fade of
    // their own.
    fadesDuringAlert = FadeIntensities();
    intensityDuringAlert = Gamma().Intensity(0);
    operationsDuringAlert = Pasteboard().Operations().size() - operationsBefore;
    return platform::DialogAnswer::Action;
  });
  ActivateAndPress();

  EXPECT_EQ(alertsOpen, 1) << "no alert stacked on the open one";
  EXPECT_EQ(fadesDuringAlert, (std::vector<int>{850}));
  EXPECT_EQ(intensityDuringAlert, 850);
  EXPECT_EQ(operationsDuringAlert, 0u) << "the clipboard was not even read";
  // The last text put during the alert stays as it was, not normalised, because the nested presses
  // were dropped and the outer one had taken the alert path.
  EXPECT_EQ(Pasteboard().Text(), "q\xCC\x81");
  EXPECT_EQ(FadeIntensities(), (std::vector<int>{850, 1000}));

  // The press has ended: the next one runs as any press does.
  Dialogs().SetAnswerer(nullptr);
  // Once the alert has closed, the next press normalises and fades like any other, so the dropped
  // state ends with the press that set it.
  Pasteboard().PutText("e\xCC\x81");
  EXPECT_EQ(headless::PressHotkey(kF14, kCommand), 1);
  EXPECT_EQ(Pasteboard().Text(), "\xC3\xA9");
  EXPECT_EQ(FadeIntensities(), (std::vector<int>{850, 1000, 850, 1000}));
}

TEST_F(HotkeyPressTest, WriteBackLeavesOnlyThePlainTextType) {
  // The first item holds rich text beside the plain text and the second holds an image. The result
  // must be a single item whose types are only the plain-text type, so both the rich text and the
  // image are gone.
  Pasteboard().Put({{{{"public.rtf", "{\\rtf1 styled}"}, {platform::kPlainTextType, "styled"}}},
                    {{{"public.png", "\x89PNG"}}}});
  ActivateAndPress();

  ASSERT_EQ(Pasteboard().Contents().size(), 1u);
  EXPECT_EQ(Pasteboard().Contents()[0].types, PlainTextItem("styled").types);
  // Cleared, then written: the change count moves the way other applications expect.
  const auto& ops = Pasteboard().Operations();
  // Only the last two operations are checked here; the read before them is covered by
  // APressReadsTheClipboardOnce.
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops[ops.size() - 2], Operation::Clear);
  EXPECT_EQ(ops.back(), Operation::Write);
}

TEST_F(HotkeyPressTest, PlainTextIsTakenFromTheFirstItemThatHasIt) {
  // The image-only first item is skipped, the second item's text is normalised, and the third
  // item's text is never used.
  Pasteboard().Put({{{{"public.png", "\x89PNG"}}}, PlainTextItem("e\xCC\x81"), PlainTextItem("second")});
  ActivateAndPress();
  EXPECT_EQ(Pasteboard().Text(), "\xC3\xA9");
}

TEST_F(HotkeyPressTest, ClipboardWithoutUsablePlainTextIsLeftAlone) {
  struct Case {
    const char* what;
    std::vector<platform::PasteboardItemData> contents;
  };
  // Each row is a clipboard the press must not rewrite: nothing, an image, empty text, or bytes
  // that are not valid UTF-8 in the ways the row names give.
  const Case cases[] = {
      {"nothing", {}},
      {"an image only", {{{{"public.png", std::string("\x89PNG\r\n\x1A\n\0\0", 10)}}}}},
      {"empty plain text", {PlainTextItem("")}},
      {"plain text that is not UTF-8 (Latin-1)", {PlainTextItem("caf\xE9 q\xCC\x81")}},
      {"plain text with a lone surrogate", {PlainTextItem("a\xED\xA0\x80z")}},
      {"plain text cut inside a character", {PlainTextItem("e\xCC")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ResetPlatform();
    SetUp();
    Pasteboard().Put(c.contents);
    ActivateAndPress();

    EXPECT_EQ(Pasteboard().ClearCount(), 0);
    EXPECT_EQ(Pasteboard().WriteCount(), 0);
    // Each item's types must match the original, so the press neither dropped nor altered any
    // item.
    ASSERT_EQ(Pasteboard().Contents().size(), c.contents.size());
    for (std::size_t i = 0; i < c.contents.size(); ++i) {
      EXPECT_EQ(Pasteboard().Contents()[i].types, c.contents[i].types);
    }
    EXPECT_TRUE(Dialogs().Shown().empty());
    // Even with no usable text the display is dimmed and restored once, so the fade does not
    // depend on what the clipboard holds.
    EXPECT_EQ(FadeIntensities(), (std::vector<int>{850, 1000}));
  }
}

TEST_F(HotkeyPressTest, FadesDimAndRestoreDisplayZeroInBlackOver80Ticks) {
  ActivateAndPress();
  ASSERT_EQ(Gamma().Fades().size(), 2u);
  const int expected[] = {850, 1000};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& fade = Gamma().Fades()[i];
    EXPECT_EQ(fade.display, 0);
    EXPECT_EQ(fade.intensity, expected[i]);
    EXPECT_EQ(fade.ticks, 80);
    // A zero sum of the four colour components is how this test checks that the fade colour is
    // black.
    EXPECT_EQ(fade.color.red + fade.color.green + fade.color.blue + fade.color.alpha, 0);
  }
}

TEST_F(HotkeyPressTest, EveryPressIsOneWholeAction) {
  Pasteboard().PutText("e\xCC\x81");
  Hotkey::activate();
  // One activate, three presses: each press runs its own full dim, write and restore. Normalising
  // the already-normalised result writes the same text again.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(headless::PressHotkey(kF14, kCommand), 1);
  EXPECT_EQ(FadeIntensities(), (std::vector<int>{850, 1000, 850, 1000, 850, 1000}));
  EXPECT_EQ(Pasteboard().WriteCount(), 3);
  EXPECT_EQ(Pasteboard().Text(), "\xC3\xA9");
}

TEST_F(HotkeyPressTest, RunWithAnotherIdentifierDoesNothingAtAll) {
  Pasteboard().PutText("e\xCC\x81");
  // Ids near and opposite to the registered 100 are all refused before the clipboard is touched;
  // no hotkey was even activated here.
  for (std::int64_t id : {0, 99, 101, -100}) {
    Hotkey::run(id);
  }
  EXPECT_TRUE(Pasteboard().Operations().empty()) << "not even a read";
  EXPECT_TRUE(Dialogs().Shown().empty());
  EXPECT_EQ(Pasteboard().Text(), "e\xCC\x81");
}

// --- Failures ---------------------------------------------------------------------------------

// The text of the message boxes the framework's default handling showed.
std::string ReportedErrors(headless::HeadlessDialogs& dialogs) {
  // Joins every message box text, each followed by a newline; an empty result means no error was
  // reported.
  std::string all;
  for (const auto& text : dialogs.MessageBoxTexts()) all += text + "\n";
  return all;
}

TEST_F(HotkeyPressTest, RefusedWriteKeepsTheClipboardAndIsReported) {
  const std::vector<platform::PasteboardItemData> before{
      {{{"public.rtf", "{\\rtf1 x}"}, {platform::kPlainTextType, "e\xCC\x81"}}}};
  Pasteboard().Put(before);
  // FailWrites(1) makes the next write refuse. The press then puts back the previous rich and
  // plain items, and the failure is shown as an IOException message box.
  Pasteboard().FailWrites(1);
  ActivateAndPress();

  ASSERT_EQ(Pasteboard().Contents().size(), 1u);
  EXPECT_EQ(Pasteboard().Contents()[0].types, before[0].types) << "the previous contents are back";
  // Streaming the reported errors shows what was actually reported when the search fails.
  EXPECT_NE(ReportedErrors(Dialogs()).find("IOException"), std::string::npos) << ReportedErrors(Dialogs());
  EXPECT_EQ(FadeIntensities(), (std::vector<int>{850, 1000}));
  EXPECT_EQ(Gamma().Intensity(0), 1000);
}

TEST_F(HotkeyPressTest, APressReadsTheClipboardOnce) {
  // Each read is a transfer from the clipboard's owner: the text and the copy that a refused write
  // puts back come from the same one.
  const struct {
    const char* what;
    std::string text;
    int refusedWrites;
    std::vector<Operation> operations;
  } cases[] = {
      {"written back", "e\xCC\x81", 0, {Operation::Read, Operation::Clear, Operation::Write}},
      {"write refused, previous contents put back", "e\xCC\x81", 1,
       {Operation::Read, Operation::Clear, Operation::RefusedWrite, Operation::Write}},
      {"alert", "q\xCC\x81", 0, {Operation::Read}},
      {"no plain text", "", 0, {Operation::Read}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ResetPlatform();
    SetUp();
    const std::vector<platform::PasteboardItemData> before{
        {{{"public.rtf", "{\\rtf1 x}"}, {platform::kPlainTextType, c.text}}}};
    Pasteboard().Put(before);
    Pasteboard().FailWrites(c.refusedWrites);
    ActivateAndPress();

    // The no-plain-text row still records one Read, because the clipboard is read before its text
    // is judged unusable.
    EXPECT_EQ(Pasteboard().Operations(), c.operations);
    if (c.refusedWrites > 0) {
      ASSERT_EQ(Pasteboard().Contents().size(), 1u);
      EXPECT_EQ(Pasteboard().Contents()[0].types, before[0].types);
    }
  }
}

TEST_F(HotkeyPressTest, ClipboardThatRefusesEveryWriteIsReportedAndTheDisplayRestored) {
  Pasteboard().PutText("text");
  // FailWrites(-1) refuses every write, so putting the old contents back fails as well. The
  // message says "did not accept", and the display is still restored.
  Pasteboard().FailWrites(-1);
  ActivateAndPress();

  EXPECT_NE(ReportedErrors(Dialogs()).find("did not accept"), std::string::npos);
  EXPECT_EQ(Gamma().Intensity(0), 1000);
}

TEST_F(HotkeyPressTest, FailingActionStillBringsTheDisplayBack) {
  Pasteboard().PutText("\xEE\x80\x80");
  Dialogs().SetAnswerer([](const headless::ShownDialog& dialog) -> platform::DialogAnswer {
    // Only the alert throws; message boxes are answered, so the default handling can show the
    // exception's text.
    if (!dialog.isMessageBox) throw framework::RuntimeException("the alert could not be shown");
    return platform::DialogAnswer::Action;
  });
  ActivateAndPress();

  EXPECT_EQ(FadeIntensities(), (std::vector<int>{850, 1000}));
  EXPECT_NE(ReportedErrors(Dialogs()).find("the alert could not be shown"), std::string::npos)
      << "the failure still reaches the default handling";
  EXPECT_EQ(Pasteboard().Text(), "\xEE\x80\x80");
}

TEST_F(HotkeyPressTest, NoMainDisplayEndsThePressBeforeTheClipboardIsRead) {
  // With no displays the press throws NilObjectException before any fade or clipboard read, and
  // the default handling reports it.
  Gamma().SetDisplayCount(0);
  Pasteboard().PutText("e\xCC\x81");
  ActivateAndPress();

  EXPECT_TRUE(Gamma().Fades().empty());
  EXPECT_TRUE(Pasteboard().Operations().empty());
  EXPECT_NE(ReportedErrors(Dialogs()).find("NilObjectException"), std::string::npos);
}

TEST_F(HotkeyPressTest, HandlerThatReleasesItsOwnItemFinishesThePress) {
  // The settings could be saved from inside the alert's modal loop; the item being pressed is then
  // released while its handler runs.
  Pasteboard().PutText("\xEE\x80\x80");
  Dialogs().SetAnswerer([](const headless::ShownDialog&) {
    // Deactivating here releases the item whose press is still running; the press must still
    // finish and restore the display.
    Hotkey::deactivate();
    return platform::DialogAnswer::Action;
  });
  ActivateAndPress();

  EXPECT_TRUE(Hotkey::items.empty());
  EXPECT_EQ(FadeIntensities(), (std::vector<int>{850, 1000}));
  // After deactivation the combination reaches no item at all.
  EXPECT_EQ(headless::PressHotkey(kF14, kCommand), 0);
}

}  // namespace
}  // namespace nolv::testing
