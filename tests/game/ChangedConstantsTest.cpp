/*
 * Checks the settings, daily values and session flags of ChangedConstants against a preferences
 * store. A test opens a store, sometimes with text from an earlier run, adds the component, and
 * compares what its getters return with what Durable() reads back from storage. Setters change
 * memory at once, while storage follows at the end of the frame or when the component is torn
 * down. A world left from an earlier case is dropped before the next store is opened, because a
 * component still writes while it goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/util/Log.h"
#include "game/levels/Constants.h"
#include "tests/game/ProgressFixture.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Preferences;
using Other::ChangedConstants;
namespace Keys = Other::Constants::PlayerPrefsNames;

class ChangedConstantsTest : public ProgressTest::ProgressFixture {};

TEST_F(ChangedConstantsTest, StoredSettingsAndTheirDefaults) {
    struct Case {
        const char* name;
        // Fills the preferences whose text the store is then opened with, in place of an earlier
        // run.
        std::function<void(Preferences&)> stored;
        int configDefault;  // -1: no configuration at all
        bool vibration, music, sounds;
    };
    const auto nothing = [](Preferences&) {};
    // A stored value beats the configuration, and the configuration beats the built-in default.
    // With nothing stored, configuration 1 turns music and sounds on, and with no configuration
    // both are off. Vibration takes nothing from the configuration and is on until something else
    // is stored.
    const Case cases[] = {
        {"nothing stored, configuration 1", nothing, 1, true, true, true},
        {"nothing stored, configuration 0", nothing, 0, true, false, false},
        {"nothing stored, no configuration", nothing, -1, true, false, false},
        {"stored 0",
         [](auto& p) {
             p.SetInt(Keys::VIBRATION, 0);
             p.SetInt(Keys::MUSIC, 0);
             p.SetInt(Keys::SOUNDS, 0);
         },
         1, false, false, false},
        {"stored 1 beats configuration 0",
         [](auto& p) {
             p.SetInt(Keys::MUSIC, 1);
             p.SetInt(Keys::SOUNDS, 1);
         },
         0, true, true, true},
        {"only 1 reads as on",
         [](auto& p) {
             // 7 and 2 are not zero and still read as off, so the getters compare with 1. Sounds
             // are not stored here and take the configuration's 1.
             p.SetInt(Keys::VIBRATION, 7);
             p.SetInt(Keys::MUSIC, 2);
         },
         1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        OpenStore(StoreText(c.stored));
        ChangedConstants::SettingDefaults defaults;
        // With -1 both functions stay unset, which is how a missing configuration looks to the
        // component.
        if (c.configDefault >= 0) {
            const int value = c.configDefault;
            defaults.music = [value] { return value; };
            defaults.sounds = [value] { return value; };
        }
        auto& constants = AddConstants(defaults);
        EXPECT_EQ(constants.VibrationEnable(), c.vibration);
        EXPECT_EQ(constants.MusicEnable(), c.music);
        EXPECT_EQ(constants.SoundsEnable(), c.sounds);
        // No case stores a daily value, so these read as false and empty whatever the
        // configuration says.
        EXPECT_FALSE(constants.IsDailyChallengeLevelReady());
        EXPECT_FALSE(constants.IsDailyChallengeTryToPass());
        EXPECT_EQ(constants.LastDate(), "");
    }
}

TEST_F(ChangedConstantsTest, MusicDefaultFollowsTheConfigurationUntilThePlayerChoosesOne) {
    OpenStore();
    int configured = 0;
    // Both functions capture the variable by reference, so the later change from 0 to 1 is seen at
    // the next read. Choosing a value cuts this link for its own key only: music stays off, while
    // sounds still follow the 1.
    auto& constants = AddConstants({[&] { return configured; }, [&] { return configured; }});
    EXPECT_FALSE(constants.MusicEnable());
    configured = 1;  // the remote configuration arrived
    EXPECT_TRUE(constants.MusicEnable());
    constants.SetMusicEnable(false);
    EXPECT_FALSE(constants.MusicEnable());
    EXPECT_TRUE(constants.SoundsEnable());
}

TEST_F(ChangedConstantsTest, ChangesReachStorageOnceAtTheEndOfTheirFrame) {
    OpenStore();
    auto& constants = AddConstants();
    // The hook calls the setters from inside a frame, so the write count can be checked both
    // before and after that frame ends.
    auto& hook = world->CreateGameObject("Screen").AddComponent<ProgressTest::UpdateHook>();
    StepFrame();
    EXPECT_EQ(storage->Writes(), 0);

    hook.onUpdate = [&] {
        constants.SetMusicEnable(false);
        constants.SetSoundsEnable(true);
        constants.SetVibrationEnable(false);
        constants.SetIsDailyChallengeLevelReady(true);
        constants.SetIsDailyChallengeTryToPass(true);
        constants.SetLastDate("03/07/2024 18:05:09");
        EXPECT_EQ(storage->Writes(), 0);  // not yet: once, at the end of the frame
    };
    StepFrame();
    // Cleared so that the frames stepped below do not run the setters again.
    hook.onUpdate = nullptr;
    EXPECT_EQ(storage->Writes(), 1);

    const Preferences durable = Durable();  // what a killed game leaves
    // The fallback of -1 is neither on nor off, so a key that was not written cannot pass for a
    // stored 0.
    EXPECT_EQ(durable.GetInt(Keys::MUSIC, -1), 0);
    EXPECT_EQ(durable.GetInt(Keys::SOUNDS, -1), 1);
    EXPECT_EQ(durable.GetInt(Keys::VIBRATION, -1), 0);
    EXPECT_EQ(durable.GetInt(Keys::IS_DAILY_CHALLENGE_LEVEL_READY, -1), 1);
    EXPECT_EQ(durable.GetInt(Keys::IS_DAILY_CHALLENGE_LEVEL_TRY_PASS, -1), 1);
    EXPECT_EQ(durable.GetString(Keys::LAST_DATE), "03/07/2024 18:05:09");

    constants.SetMusicEnable(false);  // no change: nothing to write
    StepFrame();
    StepFrame();
    EXPECT_EQ(storage->Writes(), 1);
}

// No frame is stepped between the change and the teardown, so the write at the end of a frame
// cannot have happened. The component has to write what is pending as it goes.
TEST_F(ChangedConstantsTest, PendingChangeIsWrittenWhenTheComponentGoes) {
    OpenStore();
    auto& constants = AddConstants();
    constants.SetVibrationEnable(false);
    world.reset();
    EXPECT_EQ(Durable().GetInt(Keys::VIBRATION, -1), 0);
}

// A date that cannot be read is moved, not lost: its text goes to a backup, the key is removed and
// an error is logged. A value stored as a number is backed up as its digits.
TEST_F(ChangedConstantsTest, UnreadableLastDateIsKeptAsideAndReadsAsEmpty) {
    struct Case {
        const char* name;
        std::function<void(Preferences&)> stored;
        std::string backup;
    };
    const Case cases[] = {
        {"another format", [](auto& p) { p.SetString(Keys::LAST_DATE, "2024-03-07 18:05:09"); },
         "2024-03-07 18:05:09"},
        {"no such day", [](auto& p) { p.SetString(Keys::LAST_DATE, "02/30/2024 10:00:00"); },
         "02/30/2024 10:00:00"},
        {"garbage", [](auto& p) { p.SetString(Keys::LAST_DATE, "yesterday"); }, "yesterday"},
        {"a number", [](auto& p) { p.SetInt(Keys::LAST_DATE, 20240307); }, "20240307"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        OpenStore(StoreText(c.stored));
        auto& constants = AddConstants();
        // The capture starts after the component is added, which shows that the damage is found by
        // the first read and not earlier.
        LogCapture log;
        EXPECT_EQ(constants.LastDate(), "");
        EXPECT_TRUE(log.Contains("LastDate.damaged", LogLevel::Error));
        // No frame has been stepped since the read, so the backup and the removal are written at
        // once and do not wait like a setting.
        const Preferences durable = Durable();
        EXPECT_FALSE(durable.HasKey(Keys::LAST_DATE));
        EXPECT_EQ(Backups(durable, Keys::LAST_DATE_DAMAGED), std::vector{c.backup});
        EXPECT_EQ(constants.LastDate(), "");  // stays empty, no second backup
        EXPECT_EQ(log.Entries().size(), 1u);
    }
}

TEST_F(ChangedConstantsTest, LastDateKeepsItsFormAndRefusesOthers) {
    OpenStore(StoreText([](auto& p) { p.SetString(Keys::LAST_DATE, ""); }));
    auto& constants = AddConstants();
    EXPECT_EQ(constants.LastDate(), "");  // empty is the locked state, not damage
    EXPECT_TRUE(Backups(*prefs, Keys::LAST_DATE_DAMAGED).empty());

    constants.SetLastDate("12/31/2023 23:59:59");
    LogCapture log;
    // The refused text must leave the date set just before it in place, not clear it.
    constants.SetLastDate("31.12.2023");
    EXPECT_TRUE(log.Contains("refused LastDate", LogLevel::Error));
    EXPECT_EQ(constants.LastDate(), "12/31/2023 23:59:59");
}

TEST_F(ChangedConstantsTest, InstanceFlagsAndStaticsStartClean) {
    OpenStore();
    EXPECT_EQ(ChangedConstants::Instance(), nullptr);
    auto& constants = AddConstants();
    EXPECT_EQ(ChangedConstants::Instance(), &constants);
    EXPECT_EQ(constants.GameSettingType().Value(), Enums::GameSettingType::Military);
    EXPECT_FALSE(constants.IsSpeedUpActive());
    EXPECT_FALSE(constants.IsDaileChallengeAccepted());
    EXPECT_EQ(constants.InterOnLevelCounter(), 0);
    // Compared with a default AuthoredValues, so a changed price does not break the test.
    EXPECT_EQ(constants.BombPrice(), ChangedConstants::AuthoredValues{}.bombPrice);

    bool speedUp = false;
    auto subscription = constants.isSpeedUpActivated.Subscribe([&](bool on) { speedUp = on; });
    constants.isSpeedUpActivated.OnNext(true);
    EXPECT_TRUE(speedUp);

    // Both flags are set to true first, since a reset that did nothing would otherwise pass.
    ChangedConstants::SetIsTouch(true);
    ChangedConstants::SetCheatCode(true);
    ChangedConstants::ResetStatics();
    EXPECT_FALSE(ChangedConstants::IsTouch());
    EXPECT_FALSE(ChangedConstants::CheatCode());
    EXPECT_EQ(ChangedConstants::Instance(), nullptr);

    auto& again = AddConstants();
    // The instance is checked after a frame, by which time the destroyed object is gone.
    world->Destroy(again.GetGameObject());
    StepFrame();
    EXPECT_EQ(ChangedConstants::Instance(), nullptr);
}

}  // namespace
