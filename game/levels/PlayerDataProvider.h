#pragma once

#include "game/Enums.h"
#include "game/levels/PlayerData.h"

namespace Engine {
class Preferences;
}

namespace Game::Player {

// Owns the saved progress record for the whole run; the record is written through it only.
// It reaches storage on SaveData: on every change of coins, bombs, environment or game type,
// and when the game loses focus, pauses or quits. Level progress alone (a victory) stays in
// memory until the next of those saves.
class PlayerDataProvider {
public:
    // prefs must outlive the provider.
    explicit PlayerDataProvider(Engine::Preferences& prefs);

    void Initialize() { LoadData(); }
    // Reads "PlayerData"; a new all-zero record when it is absent. A stored text that cannot be
    // read is kept under "PlayerData.damaged-<UTC time>", logged, noted for the start notice,
    // and the game starts from a new record.
    void LoadData();
    // Stores the record under "PlayerData" and flushes the store.
    void SaveData();

    const PlayerData& Data() const { return playerData_; }

    int LevelIndex() const { return playerData_.LevelIndex; }
    int DailyLevelIndex() const { return playerData_.DailyLevelIndex; }

    // Setting saves. A negative amount or index is refused and logged: it would leave a record
    // that cannot be read back; one above PlayerData's bound is held at the bound.
    int Money() const { return playerData_.Money; }
    void SetMoney(int value);
    int AmountOfBombs() const { return playerData_.AmountOfBombs; }
    void SetAmountOfBombs(int value);
    int CurEnvironmentNumber() const { return playerData_.curEnvironmentNumber; }
    void SetCurEnvironmentNumber(int value);

    // In memory only; ChangeGameType also saves.
    Enums::GameSettingType GameType() const;
    void SetGameType(Enums::GameSettingType type);
    void ChangeGameType(Enums::GameSettingType type);

    // None of these save; the indexes stop at PlayerData::kMaxIndex.
    void IncrementLevelIndex(bool isSkip, bool canIncreaseDailyLevelIndex);
    void DecrementLevelIndex();
    void IncrementDailyLevelIndex();

private:
    bool SetCount(int PlayerData::*field, int value, int max, const char* name);

    Engine::Preferences& prefs_;
    PlayerData playerData_;
};

}  // namespace Game::Player
