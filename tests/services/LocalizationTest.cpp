/*
 * Covers the text table, the shipped English, the manager's fallbacks and the pseudo locale.
 * Tables are parsed from literals or loaded from disk, then handed to a manager, which answers
 * from them when its provider has nothing better. Captured logs prove which lines were rejected
 * and that a missing key is reported once. Lengths and glyphs are checked on decoded characters,
 * because accented and Cyrillic letters take more than one byte.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Font.h"
#include "engine/ui/TextCase.h"
#include "engine/util/Log.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizationPlacements.h"
#include "services/localization/LocalizationTable.h"
#include "services/localization/PseudoLocale.h"

namespace Tolvek {
namespace {

namespace Keys = Other::Constants::LocalizationPlacements;

TEST(LocalizationTable, ReadsKeyTextLinesAndSkipsWhatItCannotRead) {
    Engine::LogCapture log;
    auto table = LocalizationTable::Parse(
        "\xEF\xBB\xBF# comment\n"
        "button_ok = OK\r\n"
        "\n"
        "  header_exit=Leave?  \n"
        "no equals sign here\n"
        " = no key\n"
        "two_lines = first\\nsecond \\\\ back\n"
        "button_ok = Okay\n"
        "empty =",
        "en.txt");
    EXPECT_EQ(table.Find("button_ok"), "Okay");  // the later one wins
    EXPECT_EQ(table.Find("header_exit"), "Leave?");
    // The table holds a backslash and an n, which become a line feed, and two backslashes, which
    // become one.
    EXPECT_EQ(table.Find("two_lines"), "first\nsecond \\ back");
    // A key with nothing after the equals sign is present with empty text, unlike an unknown key,
    // which gives nullopt.
    EXPECT_EQ(table.Find("empty"), "");
    EXPECT_EQ(table.Find("no equals sign here"), std::nullopt);
    // The keys are button_ok, header_exit, two_lines and empty; the repeated button_ok replaces
    // its text and adds no entry.
    EXPECT_EQ(table.Size(), 4u);
    EXPECT_TRUE(log.Contains("en.txt line 5", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("en.txt line 6", Engine::LogLevel::Warning));
    // Missing files read as an empty table.
    EXPECT_EQ(LocalizationTable::Load("/no/such/table.txt").Size(), 0u);
}

TEST(LocalizationTable, TheShippedEnglishHasEveryKeyTheGameAsksFor) {
    auto english = LocalizationTable::Load(LocalizationTable::EnglishPath());
    // May come back empty, in which case the glyph check is skipped and the key check still runs.
    auto font = Engine::Font::Load(Engine::Font::kDefaultPath);
    for (std::string_view key : Keys::ALL_KEYS) {
        auto text = english.Find(key);
        // The presence test comes first, since the text cannot be looked at when the key is
        // missing.
        ASSERT_TRUE(text && !text->empty()) << key;
        // Shown upper-cased too: every letter either way must be one the font draws.
        if (font)
            for (const std::string& s : {*text, Engine::ToUpper(*text)})
                for (char32_t c : Engine::Font::DecodeUtf8(s))
                    EXPECT_TRUE(c == U'\n' || font->HasGlyph(c)) << key;
    }
    // The two mines keys carry the Cyrillic ie, not a Latin e.
    EXPECT_NE(Keys::GAME_TUTOR_MINЕS_DESCR.find("\xD0\xB5"), std::string_view::npos);
    // The letter is spelled as its two UTF-8 bytes so that it cannot be mistaken for the Latin
    // one. The s after \xB5 is not a hex digit, so the escape ends where it should.
    EXPECT_TRUE(english.Find("game_tutor_min\xD0\xB5s_descr"));
    EXPECT_FALSE(english.Find("game_tutor_mines_descr"));
    // The store's notices read in English as the store words them.
    EXPECT_EQ(english.Find(Engine::Preferences::kDamagedNoticeKey),
              Engine::Preferences::kDamagedNotice);
    EXPECT_EQ(english.Find(Engine::Preferences::kReadOnlyNoticeKey),
              Engine::Preferences::kReadOnlyNotice);
}

TEST(LocalizationManager, FallsBackToEnglishThenToTheKeyAndLogsEachKeyOnce) {
    Engine::World world;
    Engine::LogCapture log;
    LocalizationManager manager(ProviderKind::Mock);
    // Sets a small table in place of the shipped one, so the expected texts depend on nothing
    // outside the test.
    manager.SetEnglish(
        LocalizationTable::Parse("button_play = Play\nbutton_ok = OK\n"
                                 "header_level = Level {0}"));
    // No controller yet: English.
    EXPECT_EQ(manager.GetText("button_play"), "Play");
    // The second argument fills {0}: "Level {0}" with "7" gives "Level 7".
    EXPECT_EQ(manager.GetLocalizedString("header_level", "7"), "Level 7");
    EXPECT_EQ(manager.GetText("nobody_knows"), "nobody_knows");
    // Asked a second time on purpose: the answer stays the same but must not add another log
    // entry.
    EXPECT_EQ(manager.GetText("nobody_knows"), "nobody_knows");
    int warnings = 0;
    // Counts entries at any level that mention the key, so a repeat logged at another level would
    // be noticed too.
    for (const auto& e : log.Entries())
        warnings += e.message.find("nobody_knows") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    // The mock hands keys back, so English still shows.
    manager.Initialize();
    ASSERT_TRUE(manager.Provider());
    EXPECT_EQ(manager.GetText("button_play"), "Play");
}

TEST(PseudoLocale, IsAtLeastFortyPercentLongerAndKeepsPlaceholders) {
    for (std::string_view text :
         {"OK", "Play", "Withdraw consent", "Level {0}", "Complete the secret mission"}) {
        std::string p = PseudoLocale::Apply(text);
        // Counts characters, not bytes. An accented letter takes two bytes, so byte sizes would
        // make the text seem longer than it looks.
        auto in = Engine::Font::DecodeUtf8(text).size();
        auto out = Engine::Font::DecodeUtf8(p).size();
        // "Play" has 4 characters and needs at least 5.6; "[Plàý]" has 6. "OK" needs 2.8, so 3 or
        // more.
        EXPECT_GE(static_cast<double>(out), 1.4 * static_cast<double>(in)) << p;
        EXPECT_EQ(p.front(), '[');
        EXPECT_EQ(p.back(), ']');
    }
    EXPECT_NE(PseudoLocale::Apply("Level {0}").find("{0}"), std::string::npos);
    EXPECT_EQ(PseudoLocale::Apply("Play"), "[Plàý]");
    EXPECT_EQ(PseudoLocale::Apply(""), "");

    Engine::World world;
    LocalizationManager manager(ProviderKind::Mock);
    manager.SetEnglish(LocalizationTable::Parse("button_play = Play"));
    // The switch works on lookups in a table that is already set: turning it off brings the plain
    // text back without setting the table again.
    manager.SetPseudoLocale(true);
    EXPECT_EQ(manager.GetText("button_play"), "[Plàý]");
    manager.SetPseudoLocale(false);
    EXPECT_EQ(manager.GetText("button_play"), "Play");
}

}  // namespace
}  // namespace Tolvek
