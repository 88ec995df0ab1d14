/*
 * Checks how the player's progress is loaded, changed and saved as one JSON record inside the
 * preferences. A test opens a store, often with a record from an earlier run, initialises a
 * provider on it, and compares the provider's data with the text that Durable() finds in storage.
 * Some changes are stored at once, while advancing a level waits for the next save. A record that
 * cannot be read is moved to a backup and play starts from the default record, unless this copy
 * does not own the store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/util/Log.h"
#include "game/levels/Constants.h"
#include "game/levels/PlayerDataProvider.h"
#include "tests/game/ProgressFixture.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Preferences;
using Game::Player::PlayerData;
using Game::Player::PlayerDataProvider;
namespace Keys = Other::Constants::PlayerPrefsNames;

class PlayerDataProviderTest : public ProgressTest::ProgressFixture {
protected:
    // A previous run that saved this record.
    void OpenWithRecord(const PlayerData& data) {
        // Written through ToJson, so the earlier run's record has the same form as one the
        // provider saves.
        OpenStore(StoreText(
            [&](Preferences& p) { p.SetString(Keys::PLAYER_DATA, Game::Player::ToJson(data)); }));
    }
    std::string DurableRecord() const { return Durable().GetString(Keys::PLAYER_DATA); }
};

TEST_F(PlayerDataProviderTest, FirstStartIsANewRecordWrittenOnlyAtTheFirstSave) {
    OpenStore();
    PlayerDataProvider provider(*prefs);
    provider.Initialize();
    EXPECT_EQ(provider.Data(), PlayerData{});
    // Initialize alone writes nothing, even though there is no record yet.
    EXPECT_EQ(storage->Writes(), 0);
    provider.SaveData();
    EXPECT_EQ(DurableRecord(), Game::Player::ToJson(PlayerData{}));
}

TEST_F(PlayerDataProviderTest, LoadsTheSavedRecord) {
    // The numbers are level index, daily index, money, bombs, game type and environment, in that
    // order; game type 1 is Zombie.
    OpenWithRecord({4, 1, 120, 2, 1, 3});
    PlayerDataProvider provider(*prefs);
    provider.Initialize();
    EXPECT_EQ(provider.LevelIndex(), 4);
    EXPECT_EQ(provider.DailyLevelIndex(), 1);
    EXPECT_EQ(provider.Money(), 120);
    EXPECT_EQ(provider.AmountOfBombs(), 2);
    EXPECT_EQ(provider.GameType(), Enums::GameSettingType::Zombie);
    EXPECT_EQ(provider.CurEnvironmentNumber(), 3);
}

// Every case starts from the same record, and its change must be in storage right after the call,
// with no frame stepped in between.
TEST_F(PlayerDataProviderTest, EveryNamedChangeReachesStorage) {
    struct Case {
        const char* name;
        std::function<void(PlayerDataProvider&)> change;
        PlayerData expected;
    };
    const Case cases[] = {
        {"Money", [](auto& p) { p.SetMoney(150); }, {4, 0, 150, 1, 0, 2}},
        {"same Money", [](auto& p) { p.SetMoney(100); }, {4, 0, 100, 1, 0, 2}},
        {"AmountOfBombs", [](auto& p) { p.SetAmountOfBombs(0); }, {4, 0, 100, 0, 0, 2}},
        {"CurEnvironmentNumber",
         [](auto& p) { p.SetCurEnvironmentNumber(5); },
         {4, 0, 100, 1, 0, 5}},
        {"ChangeGameType",
         [](auto& p) { p.ChangeGameType(Enums::GameSettingType::Ships); },
         {4, 0, 100, 1, 2, 2}},
        // Focus loss, pause and quit: the game controller calls SaveData.
        {"SaveData after a victory",
         [](auto& p) {
             // The increment alone stays in memory, so this case needs the SaveData that follows.
             p.IncrementLevelIndex(false, false);
             p.SaveData();
         },
         {5, 0, 100, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithRecord({4, 0, 100, 1, 0, 2});
        PlayerDataProvider provider(*prefs);
        provider.Initialize();
        const int writes = storage->Writes();
        c.change(provider);
        EXPECT_EQ(provider.Data(), c.expected);
        EXPECT_EQ(DurableRecord(), Game::Player::ToJson(c.expected));
        // One change may cost one write at most, and setting the same money again may cost none.
        EXPECT_LE(storage->Writes(), writes + 1);
    }
}

TEST_F(PlayerDataProviderTest, VictoryStaysInMemoryUntilTheNextSave) {
    OpenWithRecord({4, 0, 100, 0, 0, 0});
    auto& constants = AddConstants();
    PlayerDataProvider provider(*prefs);
    provider.Initialize();

    provider.IncrementLevelIndex(false, false);
    // SetGameType leaves storage alone, unlike ChangeGameType, which stores its change at once.
    provider.SetGameType(Enums::GameSettingType::Zombie);  // in memory only, too
    EXPECT_EQ(provider.LevelIndex(), 5);
    // A settings change is flushed at the end of the frame; it must not carry the progress.
    constants.SetMusicEnable(false);
    // This flush writes the music setting along with the record the preferences still hold. That
    // record has level 4, because the provider has not handed over the advanced one yet.
    StepFrame();
    EXPECT_EQ(Durable().GetInt(Keys::MUSIC, -1), 0);
    EXPECT_EQ(DurableRecord(), Game::Player::ToJson({4, 0, 100, 0, 0, 0}));

    provider.SetMoney(130);  // the victory screen's reward stores the advanced counters
    // A saved change stores the whole record, so level 5 and game type 1 go out together with the
    // money.
    EXPECT_EQ(DurableRecord(), Game::Player::ToJson({5, 0, 130, 0, 1, 0}));
}

// Each case starts at level index 4 and daily index 2. A skip moves the daily index only with the
// cheat code; without it the same call counts as a normal win, 4 to 5. A daily win clears the
// ready flag and sets the try flag even when its index is held at 2.
TEST_F(PlayerDataProviderTest, ProgressionRules) {
    struct Case {
        const char* name;
        bool cheatCode, dailyAccepted, dailyLevel;
        std::function<void(PlayerDataProvider&)> action;
        int levelIndex, dailyLevelIndex;
        bool ready, tryToPass;  // stored flags afterwards (ready starts true, tryToPass false)
    };
    const auto increment = [](bool skip, bool canIncreaseDaily) {
        // Copies both flags, since the returned function runs after this call has ended and its
        // parameters are gone.
        return [=](PlayerDataProvider& p) { p.IncrementLevelIndex(skip, canIncreaseDaily); };
    };
    const auto decrement = [](PlayerDataProvider& p) { p.DecrementLevelIndex(); };
    const Case cases[] = {
        {"normal win", false, false, false, increment(false, true), 5, 2, true, false},
        {"developer skip of a daily level", true, true, false, increment(true, false), 4, 3, true,
         false},
        {"skip without developer mode", false, true, false, increment(true, false), 5, 2, true,
         false},
        {"daily win", false, true, true, increment(false, true), 4, 3, false, true},
        {"daily win, index held", false, true, true, increment(false, false), 4, 2, false, true},
        {"previous level", false, false, false, decrement, 3, 2, true, false},
        {"previous daily level", true, true, false, decrement, 4, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The statics outlive the world, so a cheat code set by the case before is cleared first.
        Other::ChangedConstants::ResetStatics();
        world.reset();
        OpenWithRecord({4, 2, 0, 0, 0, 0});
        auto& constants = AddConstants();
        constants.SetIsDailyChallengeLevelReady(true);
        Other::ChangedConstants::SetCheatCode(c.cheatCode);
        Other::ChangedConstants::SetIsDailyChallengeLevel(c.dailyLevel);
        constants.SetIsDaileChallengeAccepted(c.dailyAccepted);
        PlayerDataProvider provider(*prefs);
        provider.Initialize();
        c.action(provider);
        EXPECT_EQ(provider.LevelIndex(), c.levelIndex);
        EXPECT_EQ(provider.DailyLevelIndex(), c.dailyLevelIndex);
        EXPECT_EQ(constants.IsDailyChallengeLevelReady(), c.ready);
        EXPECT_EQ(constants.IsDailyChallengeTryToPass(), c.tryToPass);
    }
}

TEST_F(PlayerDataProviderTest, DecrementStopsAtZeroAndDailyIncrementClearsItsFlags) {
    OpenStore();
    auto& constants = AddConstants();
    PlayerDataProvider provider(*prefs);
    provider.Initialize();
    // A new record starts at index 0, so this step back has nowhere to go and must not give -1.
    provider.DecrementLevelIndex();
    EXPECT_EQ(provider.LevelIndex(), 0);

    // Both flags are set to true first, so that the checks below can see them being cleared.
    constants.SetIsDailyChallengeTryToPass(true);
    constants.SetIsDailyRewardShowed(true);
    provider.IncrementDailyLevelIndex();
    EXPECT_EQ(provider.DailyLevelIndex(), 1);
    EXPECT_FALSE(constants.IsDailyChallengeTryToPass());
    EXPECT_FALSE(constants.IsDailyRewardShowed());
    EXPECT_EQ(storage->Writes(), 0);  // the index waits for the next save
}

TEST_F(PlayerDataProviderTest, UnreadableRecordIsKeptAsideAndTheGameStartsFresh) {
    struct Case {
        const char* name;
        std::function<void(Preferences&)> stored;
        std::string backup;
    };
    // These texts fail in different ways: broken JSON, a wrong type, a value outside its range,
    // and a record stored as a number. 4294967296 is 2 to the power of 32, which a cut to 32 bits
    // would silently turn into 0.
    const Case cases[] = {
        {"not JSON", [](auto& p) { p.SetString(Keys::PLAYER_DATA, "{\"LevelIndex\":4,"); },
         "{\"LevelIndex\":4,"},
        {"empty text", [](auto& p) { p.SetString(Keys::PLAYER_DATA, ""); }, ""},
        {"wrong type", [](auto& p) { p.SetString(Keys::PLAYER_DATA, R"({"Money":"lots"})"); },
         R"({"Money":"lots"})"},
        {"out of range", [](auto& p) { p.SetString(Keys::PLAYER_DATA, R"({"Money":4294967296})"); },
         R"({"Money":4294967296})"},
        {"unknown game type",
         [](auto& p) { p.SetString(Keys::PLAYER_DATA, R"({"curGameType":9})"); },
         R"({"curGameType":9})"},
        {"stored as a number", [](auto& p) { p.SetInt(Keys::PLAYER_DATA, 17); }, "17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenStore(StoreText([&](Preferences& p) {
            c.stored(p);
            p.SetInt(Keys::MUSIC, 1);
        }));
        LogCapture log;
        PlayerDataProvider provider(*prefs);
        provider.Initialize();
        EXPECT_EQ(provider.Data(), PlayerData{});
        EXPECT_TRUE(log.Contains("PlayerData.damaged", LogLevel::Error));

        const Preferences durable = Durable();
        // The key is gone already, before anything new is saved, so a second start would not find
        // the same damage again.
        EXPECT_FALSE(durable.HasKey(Keys::PLAYER_DATA));
        EXPECT_EQ(Backups(durable, Keys::PLAYER_DATA_DAMAGED), std::vector{c.backup});
        EXPECT_EQ(durable.GetInt(Keys::MUSIC), 1);  // the rest of the store is untouched
        EXPECT_EQ(prefs->StartNotice(), Preferences::kDamagedNotice);

        provider.SetMoney(10);
        // The next save writes a fresh record under the old key and leaves the backup as it was.
        EXPECT_EQ(DurableRecord(), Game::Player::ToJson({0, 0, 10, 0, 0, 0}));
        EXPECT_EQ(Backups(Durable(), Keys::PLAYER_DATA_DAMAGED), std::vector{c.backup});
    }
}

// If both backups went under the same key, the second would replace the first and that record
// would be lost.
TEST_F(PlayerDataProviderTest, EveryDamageKeepsItsOwnBackup) {
    OpenStore(StoreText([](Preferences& p) { p.SetString(Keys::PLAYER_DATA, "first"); }));
    // A temporary provider is enough, because Initialize does all the setting aside and needs no
    // save after it.
    PlayerDataProvider(*prefs).Initialize();
    prefs->SetString(Keys::PLAYER_DATA, "second");  // damaged again within the same second
    PlayerDataProvider(*prefs).Initialize();
    EXPECT_EQ(Backups(Durable(), Keys::PLAYER_DATA_DAMAGED),
              (std::vector<std::string>{"first", "second"}));
}

// A stored number above its bound is treated as damage, while a change made in play stops at the
// bound: an increment at kMaxIndex changes nothing, and kMaxAmount + 5 becomes kMaxAmount.
TEST_F(PlayerDataProviderTest, IndexesAboveTheirBoundAreDamageAndAdvancingStopsAtTheBound) {
    for (const char* text : {R"({"LevelIndex":2147483647})", R"({"DailyLevelIndex":1000001})",
                             R"({"Money":2147483647})", R"({"curEnvironmentNumber":1000001})"}) {
        SCOPED_TRACE(text);
        OpenStore(StoreText([&](Preferences& p) { p.SetString(Keys::PLAYER_DATA, text); }));
        PlayerDataProvider provider(*prefs);
        provider.Initialize();
        EXPECT_EQ(provider.Data(), PlayerData{});
        EXPECT_EQ(Backups(Durable(), Keys::PLAYER_DATA_DAMAGED), std::vector<std::string>{text});
    }

    OpenWithRecord({PlayerData::kMaxIndex, PlayerData::kMaxIndex, 0, 0, 0, 0});
    PlayerDataProvider provider(*prefs);
    provider.Initialize();
    provider.IncrementLevelIndex(false, false);
    provider.IncrementDailyLevelIndex();
    EXPECT_EQ(provider.LevelIndex(), PlayerData::kMaxIndex);
    EXPECT_EQ(provider.DailyLevelIndex(), PlayerData::kMaxIndex);
    provider.SetMoney(PlayerData::kMaxAmount + 5);
    EXPECT_EQ(provider.Money(), PlayerData::kMaxAmount);
    provider.SaveData();
    // The bounds themselves must still be readable. If saving allowed a value that loading
    // refuses, the next start would set the player's record aside.
    PlayerDataProvider reread(*prefs);
    reread.Initialize();
    EXPECT_EQ(reread.Data(), provider.Data());
}

// Without ownership of the store nothing in it changes: the damaged text stays under its key, no
// backup is made, and new money lives in memory only.
TEST_F(PlayerDataProviderTest, ACopyThatDoesNotOwnTheStoreLeavesDamageAloneAndSavesNothing) {
    OpenStore(StoreText([](Preferences& p) { p.SetString(Keys::PLAYER_DATA, "damaged"); }));
    // Has to come before Initialize, which would otherwise move the damaged record at once.
    storage->SetOwner(false);
    // A copy of the text, so that a later write to the storage could not change what is compared.
    const std::string before = *storage->Text();
    PlayerDataProvider provider(*prefs);
    provider.Initialize();
    provider.SetMoney(40);
    EXPECT_EQ(provider.Money(), 40);  // plays on in memory
    EXPECT_EQ(*storage->Text(), before);
    EXPECT_EQ(storage->Writes(), 0);
    EXPECT_EQ(prefs->StartNotice(), Preferences::kReadOnlyNotice);
}

TEST_F(PlayerDataProviderTest, RefusesNegativeCountsThatCouldNotBeReadBack) {
    OpenWithRecord({0, 0, 50, 2, 0, 1});
    PlayerDataProvider provider(*prefs);
    provider.Initialize();
    LogCapture log;
    provider.SetMoney(-1);
    provider.SetAmountOfBombs(-3);
    provider.SetCurEnvironmentNumber(-1);
    // The whole record is compared, so none of the three refused values may have changed any
    // field.
    EXPECT_EQ(provider.Data(), (PlayerData{0, 0, 50, 2, 0, 1}));
    EXPECT_TRUE(log.Contains("refused Money", LogLevel::Error));
    // A game type outside the enum throws, where a negative count is logged and ignored. The type
    // that was loaded, 0 for Military, stays in both cases.
    EXPECT_THROW(provider.SetGameType(static_cast<Enums::GameSettingType>(5)), std::out_of_range);
    EXPECT_EQ(provider.GameType(), Enums::GameSettingType::Military);
}

}  // namespace
