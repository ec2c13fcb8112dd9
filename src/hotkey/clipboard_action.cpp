#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "hotkey/hotkey.h"
#include "hotkey/regex_mbs.h"
#include "hotkey/warning_kinds.h"
#include "localization/localized.h"
#include "normalization/unicode_normalization.h"
#include "platform/cocoa/objc.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_block.h"
#include "platform/framework/message_dialog.h"
#include "platform/framework/text.h"
#include "platform/plugins/nspasteboard_item_mbs.h"
#include "platform/plugins/nspasteboard_mbs.h"

namespace nolv::Hotkey {

namespace {

// The plain text of the first item that has the plain-text type; "" when none has, or its data is no
// valid UTF-8.
std::string PlainText(const std::vector<std::shared_ptr<plugins::NSPasteboardItemMBS>>& items) {
  const std::string type = plugins::NSPasteboardMBS::NSPasteboardTypeString();
  for (const auto& item : items) {
    if (item->HasType(type)) return item->stringForType(type);
  }
  return std::string();
}

// Replaces the clipboard by one item holding only the plain text. The item is complete before the
// clipboard is touched, so nothing can fail between emptying the clipboard and writing it; a write
// the clipboard refuses puts `previous` (the clipboard's items as the press read them) back and is
// reported, rather than leaving the user's text lost without a word.
void WriteBack(plugins::NSPasteboardMBS& pasteboard,
               const std::vector<std::shared_ptr<plugins::NSPasteboardItemMBS>>& previous, std::string text) {
  auto newItem = std::make_shared<plugins::NSPasteboardItemMBS>();
  newItem->dataForType(plugins::NSPasteboardMBS::NSPasteboardTypeString(),
                       framework::MemoryBlock::FromString(std::move(text)));
  const std::vector<std::shared_ptr<plugins::NSPasteboardItemMBS>> newItems{newItem};

  pasteboard.clearContents();
  if (pasteboard.SetPasteboardItems(newItems)) return;

  if (!previous.empty() && pasteboard.SetPasteboardItems(previous)) {
    throw framework::IOException(
        "The clipboard did not accept the normalised text; it was left as it was.");
  }
  throw framework::IOException("The clipboard did not accept the normalised text.");
}

}  // namespace

void run(std::int64_t identifier) {
  if (identifier != kHotkeyID) return;

  plugins::NSPasteboardMBS pasteboard;
  // One read gives both the text and the copy that a refused write puts back: every read is a
  // transfer from the clipboard's owner, and a wait when that owner does not answer.
  const auto contents = pasteboard.pasteboardItems();
  std::string text = PlainText(contents);
  if (framework::LenB(text) == 0) return;

  text = UnicodeNormalization::NFC_Safety(text);

  if (App().IsWarning) {
    // Every test runs, so the alert lists every kind present, not just the first found. The text
    // is valid UTF-8: PlainText gives nothing else, and normalising keeps it so.
    std::array<bool, kWarningKindCount> found{};
    bool any = false;
    for (std::size_t k = 0; k < kWarningKindCount; ++k) {
      found[k] = RegEx_MBS::RegExMBS_Match(text, WarningKinds()[k].pattern, false,
                                           RegEx_MBS::Subject::ValidUTF8);
      any = any || found[k];
    }
    if (any) {
      BringFrontmostMe();
      ShowAlert(found[0], found[1], found[2], found[3], found[4], found[5], found[6]);
      return;
    }
  }

  WriteBack(pasteboard, contents, std::move(text));
}

void ShowAlert(bool combining, bool emojiModifier, bool regionalIndicator, bool privateUse,
               bool radical, bool compatibilityIdeograph, bool verticalPunctuation) {
  const std::array<bool, kWarningKindCount> flags{combining,  emojiModifier,         regionalIndicator,
                                                  privateUse, radical, compatibilityIdeograph,
                                                  verticalPunctuation};
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < kWarningKindCount; ++k) {
    if (flags[k]) lines.push_back(WarningKinds()[k].explanation({}));
  }

  framework::MessageDialog dialog;
  dialog.Icon = framework::MessageDialog::GraphicCaution;
  dialog.ActionButton.Caption = "OK";
  dialog.CancelButton.Visible = false;
  dialog.AlternateActionButton.Visible = false;
  dialog.Message = Localized::kFound_in_clipboard_text({});
  dialog.Explanation = framework::Join(lines, framework::EndOfLine());
  (void)dialog.ShowModal();
}

void BringFrontmostMe() {
  // A missing class or application answers nil, and a message to nil does nothing.
  const cocoa::id nsApplication = cocoa::NSClassFromString("NSApplication");
  const cocoa::id shared =
      cocoa::AsId(cocoa::objc_msgSend(nsApplication, cocoa::sel_registerName("sharedApplication")));
  cocoa::objc_msgSend(shared, cocoa::sel_registerName("activateIgnoringOtherApps:"), {true});
}

}  // namespace nolv::Hotkey
