/*
 * Holds the progress record in memory and moves it to and from the preferences store. Loading
 * begins with a blank record and replaces it only with one that parses; a stored value that does
 * not is set aside. The amount and environment setters share one range check that also saves,
 * while the level index steps change memory only and use the ChangedConstants flags to choose
 * between the normal and the daily index.
 */
#include "game/levels/PlayerDataProvider.h"

#include <algorithm>

#include "engine/prefs/Preferences.h"
#include "engine/util/Log.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/Constants.h"
#include "game/levels/StoredValues.h"

namespace Game::Player {

namespace Keys = Other::Constants::PlayerPrefsNames;
using Other::ChangedConstants;

namespace {
// Progress stops at the bound instead of wrapping into a record that cannot be read back.
void Advance(std::int32_t& index) {
    // An index of 999,999 becomes 1,000,000 and then stays there.
    if (index < PlayerData::kMaxIndex) ++index;
}
}  // namespace

PlayerDataProvider::PlayerDataProvider(Engine::Preferences& prefs) : prefs_(prefs) {}

void PlayerDataProvider::LoadData() {
    // Resetting first means that the early return and a failed read both leave zeros, not values
    // from a previous load.
    playerData_ = PlayerData{};
    if (!prefs_.HasKey(Keys::PLAYER_DATA)) return;
    // This reason stands when the stored value has another type; a failed parse overwrites it with
    // its own.
    std::string error = "not a text";
    if (const auto text = Other::StoredValues::ReadText(prefs_, Keys::PLAYER_DATA)) {
        if (auto data = PlayerDataFromJson(*text, &error)) {
            playerData_ = *data;
            return;
        }
    }
    // Both kinds of failure end here, with playerData_ still blank.
    Other::StoredValues::SetAside(prefs_, Keys::PLAYER_DATA, Keys::PLAYER_DATA_DAMAGED, error);
}

void PlayerDataProvider::SaveData() {
    prefs_.SetString(Keys::PLAYER_DATA, ToJson(playerData_));
    // A copy that does not own the store was told so once, by the store.
    if (!prefs_.Save() && !prefs_.IsReadOnly())
        Engine::Log::Error("PlayerDataProvider: progress was not saved");
}

// Shared by the setters; field selects the member to change. A negative value changes and saves
// nothing and gives false. A value above max is lowered to max, saved, and still gives true.
bool PlayerDataProvider::SetCount(int PlayerData::*field, int value, int max, const char* name) {
    if (value < 0) {
        Engine::Log::Error(std::string("PlayerDataProvider: refused ") + name + " = " +
                           std::to_string(value));
        return false;
    }
    if (value > max) {
        Engine::Log::Warning(std::string("PlayerDataProvider: ") + name + " " +
                             std::to_string(value) + " held at " + std::to_string(max));
        value = max;
    }
    // The member must change before the save, because SaveData serialises playerData_.
    playerData_.*field = value;
    SaveData();
    return true;
}

void PlayerDataProvider::SetMoney(int value) {
    SetCount(&PlayerData::Money, value, PlayerData::kMaxAmount, "Money");
}

void PlayerDataProvider::SetAmountOfBombs(int value) {
    SetCount(&PlayerData::AmountOfBombs, value, PlayerData::kMaxAmount, "AmountOfBombs");
}

void PlayerDataProvider::SetCurEnvironmentNumber(int value) {
    SetCount(&PlayerData::curEnvironmentNumber, value, PlayerData::kMaxIndex,
             "CurEnvironmentNumber");
}

Enums::GameSettingType PlayerDataProvider::GameType() const {
    // Loading and the setters keep curGameType a defined value.
    return static_cast<Enums::GameSettingType>(playerData_.curGameType);
}

void PlayerDataProvider::SetGameType(Enums::GameSettingType type) {
    // Checked: a value cast in from elsewhere must not reach the saved record.
    playerData_.curGameType =
        Enums::ToInt(Enums::FromInt<Enums::GameSettingType>(Enums::ToInt(type)));
}

void PlayerDataProvider::ChangeGameType(Enums::GameSettingType type) {
    SetGameType(type);
    SaveData();
}

// The first matching case decides, and at most one index moves: an accepted daily challenge
// skipped with the cheat code, then a daily level, then a normal level.
void PlayerDataProvider::IncrementLevelIndex(bool isSkip, bool canIncreaseDailyLevelIndex) {
    ChangedConstants* constants = ChangedConstants::Instance();
    // Without an instance this is false, so the skip case cannot apply.
    const bool dailyAccepted = constants && constants->IsDaileChallengeAccepted();
    if (isSkip && ChangedConstants::CheatCode() && dailyAccepted) {
        // This path leaves the daily flags as they are.
        Advance(playerData_.DailyLevelIndex);
        return;
    }
    if (ChangedConstants::IsDailyChallengeLevel()) {
        if (constants) {
            constants->SetIsDailyChallengeLevelReady(false);
            constants->SetIsDailyChallengeTryToPass(true);
        } else {
            Engine::Log::Error("PlayerDataProvider: no ChangedConstants to mark the daily level");
        }
        // The flags above change even when the caller keeps the index where it is.
        if (canIncreaseDailyLevelIndex) Advance(playerData_.DailyLevelIndex);
        return;
    }
    Advance(playerData_.LevelIndex);
}

void PlayerDataProvider::DecrementLevelIndex() {
    ChangedConstants* constants = ChangedConstants::Instance();
    // Binding a reference lets the one clamp below serve whichever index was chosen.
    int& index = ChangedConstants::CheatCode() && constants && constants->IsDaileChallengeAccepted()
                     ? playerData_.DailyLevelIndex
                     : playerData_.LevelIndex;
    // At 0 the step gives -1 and is raised back to 0, since a negative index would make the record
    // unreadable.
    index = std::max(index - 1, 0);
}

void PlayerDataProvider::IncrementDailyLevelIndex() {
    if (ChangedConstants* constants = ChangedConstants::Instance()) {
        constants->SetIsDailyChallengeTryToPass(false);
        constants->SetIsDailyRewardShowed(false);
    } else {
        Engine::Log::Error("PlayerDataProvider: no ChangedConstants to clear the daily flags");
    }
    // The index moves even when there was no instance to clear the flags on.
    Advance(playerData_.DailyLevelIndex);
}

}  // namespace Game::Player
