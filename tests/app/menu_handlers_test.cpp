/*
 * Tests the application's menu handling on the headless backend. The cases cover the About item's
 * title in each translation, the About panel it opens, the Preferences item with its command-comma
 * shortcut, and Quit ending the run with status 0. They also cover a throwing handler reported in
 * a message box while the loop runs on, and accessors raising before start-up. Each test launches
 * the application through the fixture's driver and checks state inside the callback while the
 * application runs.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.h"
#include "app_fixture.h"
#include "menus/main_menu_bar.h"
#include "platform/cocoa/ns_menu_item.h"
#include "platform/framework/application_menu_item.h"
#include "platform/framework/exceptions.h"
#include "platform/headless/headless_application.h"
#include "platform/headless/headless_event_loop.h"

namespace nolv::testing {
namespace {

class AboutTitleTest : public AppTest {
 protected:
  // Clears the translation folder variable so no test leaves it set for the next.
  void TearDown() override { unsetenv("NOLV_TRANSLATIONS_DIR"); }

  // A translation folder whose "xx" file gives kLang the value `lang`.
  std::string TranslationWithLang(const std::string& lang) {
    // Writes a one-key xx.json under the test home, so kLang is the only thing that differs
    // between runs.
    const auto folder = TestHome() / "translations";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "xx.json") << R"({"LocalizedMenu.kLang": ")" << lang << R"("})";
    return folder.string();
  }
};

TEST_F(AboutTitleTest, JapaneseTranslationPutsTheNameFirst) {
  std::string title, nativeTitle;
  driver.Launch(headless::LaunchOptions()
                    .Env("NOLV_TRANSLATIONS_DIR", NOLV_TEST_DATA_DIR "/translations")
                    .Env("LANGUAGE", "ja"),
                [&](headless::Driver& d) {
                  title = AppAbout().Text();
                  nativeTitle = d.NativeMenuItem("AppAbout")->Title();
                });
  EXPECT_EQ(title, "Nolv について");
  // What the user sees follows the new title.
  EXPECT_EQ(nativeTitle, "Nolv について");
}

TEST_F(AboutTitleTest, EveryOtherLanguageTagGivesTheEnglishForm) {
  // Only the exact tag ja puts the name first. Near misses such as jap or a leading space give the
  // English form, built with the launch name Clip.
  for (const std::string lang : {"en", "de", "jap", " ja"}) {
    std::string title;
    driver.Launch(headless::LaunchOptions()
                      .Named("Clip")
                      .Env("NOLV_TRANSLATIONS_DIR", TranslationWithLang(lang))
                      .Env("LANGUAGE", "xx"),
                  [&](headless::Driver&) { title = AppAbout().Text(); });
    EXPECT_EQ(title, "About Clip") << "kLang \"" << lang << "\"";
  }
  // No translation at all: the built-in "en".
  unsetenv("NOLV_TRANSLATIONS_DIR");
  std::string title;
  // Default launch options start the application as Nolv, which the expected title shows.
  driver.Launch({}, [&](headless::Driver&) { title = AppAbout().Text(); });
  EXPECT_EQ(title, "About Nolv");
}

TEST_F(AppTest, AboutItemShowsTheStandardAboutPanel) {
  driver.Launch({}, [&](headless::Driver& d) {
    EXPECT_TRUE(d.ChooseMenuItem("AppAbout"));
    // One choice of the item must record exactly one panel, carrying the application's name and
    // version.
    const auto& panels = d.Backend().ApplicationControl().AboutPanels();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].name, "Nolv");
    EXPECT_EQ(panels[0].version, "4.4.0");
  });
}

TEST_F(AppTest, BothMenuHandlersReportTheCommandHandled) {
  driver.Launch({}, [&](headless::Driver&) {
    // The handlers are called directly and also by name through HandleMenuCommand; both paths must
    // return true.
    EXPECT_TRUE(App()._AppAbout_Action());
    EXPECT_TRUE(App()._FilePreferences_Action());
    EXPECT_TRUE(App().HandleMenuCommand("AppAbout"));
    EXPECT_TRUE(App().HandleMenuCommand("FilePreferences"));
  });
}

TEST_F(AppTest, PreferencesItemAndItsShortcutAreLiveAfterStartup) {
  driver.Launch({}, [&](headless::Driver& d) {
    const auto* native = d.NativeMenuItem("FilePreferences");
    ASSERT_NE(native, nullptr);
    // The shortcut is comma with only the command modifier. Choosing the item must raise no
    // message box, which is where a failing handler is reported.
    EXPECT_EQ(native->KeyEquivalent(), ",");
    EXPECT_EQ(native->KeyEquivalentModifierMask(), cocoa::kEventModifierFlagCommand);
    EXPECT_TRUE(d.ChooseMenuItem("FilePreferences"));
    EXPECT_TRUE(d.MessageBoxes().empty());
  });
}

TEST_F(AppTest, QuitItemEndsTheRunWithSuccess) {
  bool afterQuit = false;
  const int status = driver.Launch({}, [&](headless::Driver& d) {
    EXPECT_TRUE(d.ChooseMenuItem("FileQuit"));
    EXPECT_TRUE(d.Backend().LoopControl().QuitRequested());
    // Nothing posted after the quit runs any more.
    d.Backend().LoopControl().Post([&] { afterQuit = true; });
    d.RunUntilIdle();
  });
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(afterQuit);
}

TEST_F(AppTest, AFailingMenuHandlerIsReportedAndTheApplicationRunsOn) {
  driver.Launch({}, [&](headless::Driver& d) {
    // A throwing handler replaces the About one. Its failure must appear as one message box
    // holding the exception's class and text.
    App()._AddMenuHandler("AppAbout", []() -> bool { throw framework::IOException("disk gone"); });
    d.ChooseMenuItem("AppAbout");
    ASSERT_EQ(d.MessageBoxes().size(), 1u);
    EXPECT_NE(d.MessageBoxes()[0].find("IOException: disk gone"), std::string::npos);
    // The loop is still serving commands.
    EXPECT_FALSE(d.Backend().LoopControl().QuitRequested());
    // Putting the real handler back shows that later commands are still served and open the panel.
    App()._AddMenuHandler("AppAbout", [] { return App()._AppAbout_Action(); });
    EXPECT_TRUE(d.ChooseMenuItem("AppAbout"));
    EXPECT_EQ(d.Backend().ApplicationControl().AboutPanels().size(), 1u);
  });
}

TEST_F(AppTest, AccessorsBeforeRegistrationRaiseInsteadOfCrashing) {
  // No launch happens here, so App() and AppAbout() are called before start-up has registered
  // them.
  EXPECT_THROW(App(), framework::NilObjectException);
  EXPECT_THROW(AppAbout(), framework::NilObjectException);
}

}  // namespace
}  // namespace nolv::testing
