/*
 * Exercises Preferences on top of WebPreferencesStorage in the Emscripten build. Values saved by
 * one object are read back by another on the same key, unreadable text is moved to a separate key,
 * and a claim stored under the key plus ".owner" decides whether a tab may write. Objects share
 * state only through the storage, so the tests use different keys. Other builds compile one
 * skipped test instead.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlatformPreferences.h"
#include "engine/util/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "engine/prefs/WebPreferencesStorage.h"
#endif

using namespace Engine;

#ifdef __EMSCRIPTEN__

// Node has no localStorage: these run against the page's in-memory stand-in.
TEST(WebPreferences, RoundTripThroughTheStorageKey) {
    EXPECT_FALSE(WebPreferencesStorage::IsPersistent());
    {
        // The inner scope destroys this writer before the reader below opens the same key, so the
        // values can come only from what Save stored.
        Preferences prefs(std::make_unique<WebPreferencesStorage>("test.roundtrip"));
        prefs.SetInt("Music", 1);
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("LastDate", "03/07/2024 18:05:09 \xC3\xA9");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(std::make_unique<WebPreferencesStorage>("test.roundtrip"));
    EXPECT_EQ(prefs.GetInt("Music"), 1);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("LastDate"), "03/07/2024 18:05:09 \xC3\xA9");
    EXPECT_FALSE(
        Preferences(std::make_unique<WebPreferencesStorage>("test.other")).HasKey("Music"));
}

TEST(WebPreferences, DamagedTextIsSetAsideUnderAnotherKey) {
    // The text stops right after a colon, so it cannot parse. A bare storage object puts it there
    // without going through Preferences.
    WebPreferencesStorage("test.damaged").Write("{\"version\":1,\"values\":{\"Music\":");
    LogCapture log;
    Preferences prefs(std::make_unique<WebPreferencesStorage>("test.damaged"));
    EXPECT_FALSE(prefs.HasKey("Music"));
    EXPECT_TRUE(log.Contains("local storage key \"test.damaged\" is damaged", LogLevel::Error));
    EXPECT_TRUE(log.Contains("moved aside to local storage key \"test.damaged.damaged-"));
    EXPECT_FALSE(WebPreferencesStorage("test.damaged").Read().has_value());
    prefs.SetInt("Music", 0);
    ASSERT_TRUE(prefs.Save());
    // The default of 3 differs from the saved 0, so a lost value cannot pass for a stored one.
    EXPECT_EQ(
        Preferences(std::make_unique<WebPreferencesStorage>("test.damaged")).GetInt("Music", 3), 0);
}

TEST(WebPreferences, ATabFindingAnotherTabsLiveClaimNeverWrites) {
    const double now = EM_ASM_DOUBLE({ return Date.now(); });
    // Another tab claimed "test.tabs" a moment ago, and one long gone claimed "test.stale".
    WebPreferencesStorage("test.tabs.owner").Write("othertab " + std::to_string(now));
    // A claim is an owner name, a space and a time in milliseconds. This one is 60000 ms old and
    // counts as abandoned, while the one dated now still holds its key.
    WebPreferencesStorage("test.stale.owner").Write("gonetab " + std::to_string(now - 60000));
    LogCapture log;
    Preferences shared(std::make_unique<WebPreferencesStorage>("test.tabs"));
    EXPECT_TRUE(shared.IsReadOnly());
    EXPECT_TRUE(log.Contains("another tab", LogLevel::Warning));
    shared.SetInt("Money", 5);
    EXPECT_FALSE(shared.Save());
    EXPECT_FALSE(WebPreferencesStorage("test.tabs").Read().has_value());

    Preferences mine(std::make_unique<WebPreferencesStorage>("test.stale"));
    EXPECT_FALSE(mine.IsReadOnly());
    mine.SetInt("Money", 5);
    EXPECT_TRUE(mine.Save());
    // Taken over while it ran (its claim went stale in a background tab): it stops writing.
    WebPreferencesStorage("test.stale.owner").Write("newtab " + std::to_string(now));
    mine.SetInt("Money", 6);
    EXPECT_FALSE(mine.Save());
    // Reading still works under the other tab's claim, and shows the 5 saved before the takeover
    // rather than the refused 6.
    EXPECT_EQ(Preferences(std::make_unique<WebPreferencesStorage>("test.stale")).GetInt("Money"),
              5);
}

TEST(WebPreferences, PlatformStoreIsLocalStorage) {
    Preferences prefs = OpenPlatformPreferences();
    prefs.SetInt("Sounds", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(WebPreferencesStorage().Read().has_value());
}

#else

TEST(WebPreferences, RoundTripThroughTheStorageKey) {
    GTEST_SKIP() << "browser local storage exists only in the web build";
}

#endif
