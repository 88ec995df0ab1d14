#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "game/Enums.h"
#include "support/other/ReactiveProperties.h"

namespace Engine {
class Preferences;
}

namespace Other {

// The one holder of runtime flags, stored settings and authored tuning values, placed once in
// the game's scenes and reached through Instance(). Stored values are read from and written to
// the preference store on every access; a change is flushed to storage at the end of the frame
// in which it happens (once, however many values changed), so a killed game keeps it.
class ChangedConstants : public Engine::Component {
public:
    // Set by the designer on the component.
    struct AuthoredValues {
        int amountOfGoldPerHouse = 10;
        int amountOfGoldPerHouseOnDaily = 20;
        int amountOfBombPerDaily = 1;
        int bombPrice = 100;
        float delayToShowBombButton = 10.0f;
        float playerAdvantageToActivateArmagedon = 0.3f;
        std::vector<int> addMoneyButtonReward{50, 100, 150};
        float cooldownToShowBombButton = 20.0f;
        float delayToShowInterAfterAdBreak = 1.0f;
    };
    // Defaults of "Music" and "Sounds" while nothing is stored, read at each access so they
    // follow the remote configuration; an empty function reads as 0.
    struct SettingDefaults {
        std::function<int()> music;
        std::function<int()> sounds;
    };

    ChangedConstants();
    explicit ChangedConstants(AuthoredValues values);
    ChangedConstants(const ChangedConstants&) = delete;
    ~ChangedConstants() override;

    void Construct(Engine::Preferences& prefs, SettingDefaults defaults = {});

    // The live instance, or nullptr before one is created (and after it is destroyed).
    static ChangedConstants* Instance() { return instance_.Get(); }
    // Forgets the instance and puts every static flag back to its start value; for the
    // composition root and test fixtures.
    static void ResetStatics();

    // --- authored
    int AmountOfGoldPerHouse() const { return authored_.amountOfGoldPerHouse; }
    int AmountOfGoldPerHouseOnDaily() const { return authored_.amountOfGoldPerHouseOnDaily; }
    int AmountOfBombPerDaily() const { return authored_.amountOfBombPerDaily; }
    int BombPrice() const { return authored_.bombPrice; }
    float DelayToShowBombButton() const { return authored_.delayToShowBombButton; }
    float PlayerAdvantageToActivateArmagedon() const {
        return authored_.playerAdvantageToActivateArmagedon;
    }
    const std::vector<int>& AddMoneyButtonReward() const { return authored_.addMoneyButtonReward; }
    float CooldownToShowBombButton() const { return authored_.cooldownToShowBombButton; }
    float DelayToShowInterAfterAdBreak() const { return authored_.delayToShowInterAfterAdBreak; }

    // --- stored
    bool VibrationEnable() const;
    void SetVibrationEnable(bool value);
    bool MusicEnable() const;
    void SetMusicEnable(bool value);
    bool SoundsEnable() const;
    void SetSoundsEnable(bool value);
    // "MM/dd/yyyy HH:mm:ss", or empty while the daily challenge is locked. A stored text of
    // another form is set aside (kept under "LastDate.damaged") and reads as empty.
    std::string LastDate() const;
    // Refuses (and logs) a non-empty text that is not of the stored form.
    void SetLastDate(std::string_view value);
    bool IsDailyChallengeLevelReady() const;
    void SetIsDailyChallengeLevelReady(bool value);
    bool IsDailyChallengeTryToPass() const;
    void SetIsDailyChallengeTryToPass(bool value);

    // The player's game speed, one of GameSpeeds(); anything else stored reads as 1.
    float GameSpeed() const;
    // Ignores (and logs) a speed that is not one of GameSpeeds().
    void SetGameSpeed(float value);
    static constexpr float kGameSpeeds[] = {1.0f, 1.5f, 2.0f};
    // The speed after value in the cycle 1 -> 1.5 -> 2 -> 1.
    static float NextGameSpeed(float value);

    // Writes pending stored changes now (the end-of-frame flush calls this).
    void Flush();

    // --- in memory, false or 0 at start
    bool IsLevelInterDelayEnded() const { return isLevelInterDelayEnded_; }
    void SetIsLevelInterDelayEnded(bool v) { isLevelInterDelayEnded_ = v; }
    bool IsLevelInterProgressAccepted() const { return isLevelInterProgressAccepted_; }
    void SetIsLevelInterProgressAccepted(bool v) { isLevelInterProgressAccepted_ = v; }
    int InterOnLevelCounter() const { return interOnLevelCounter_; }
    void SetInterOnLevelCounter(int v) { interOnLevelCounter_ = v; }
    bool IsSpeedUpActive() const { return isSpeedUpActive_; }
    void SetIsSpeedUpActive(bool v) { isSpeedUpActive_ = v; }
    bool IsDaileChallengeAccepted() const { return isDaileChallengeAccepted_; }
    void SetIsDaileChallengeAccepted(bool v) { isDaileChallengeAccepted_ = v; }
    bool CanShowSpeedUpBoost() const { return canShowSpeedUpBoost_; }
    void SetCanShowSpeedUpBoost(bool v) { canShowSpeedUpBoost_ = v; }
    bool IsNextRound() const { return isNextRound_; }
    void SetIsNextRound(bool v) { isNextRound_ = v; }
    bool IsDailyRewardShowed() const { return isDailyRewardShowed_; }
    void SetIsDailyRewardShowed(bool v) { isDailyRewardShowed_ = v; }
    bool IsAdAvailableOnLevel() const { return isAdAvailableOnLevel_; }
    void SetIsAdAvailableOnLevel(bool v) { isAdAvailableOnLevel_ = v; }

    static bool CheatCode() { return cheatCode_; }
    static void SetCheatCode(bool v) { cheatCode_ = v; }
    static bool IsAdBreakOpened() { return isAdBreakOpened_; }
    static void SetIsAdBreakOpened(bool v) { isAdBreakOpened_ = v; }
    static bool IsDailyChallengeLevel() { return isDailyChallengeLevel_; }
    static void SetIsDailyChallengeLevel(bool v) { isDailyChallengeLevel_ = v; }
    static bool IsTouch() { return isTouch_; }
    static void SetIsTouch(bool v) { isTouch_ = v; }

    // The current game type, starting at the static settingType (Military).
    ExtendedReactiveProperty<Enums::GameSettingType>& GameSettingType() { return gameSettingType_; }

    // Raised by the level and the level screen when the speed-up boost turns on or off.
    Engine::Subject<bool> isSpeedUpActivated;
    // Raised when the player picks another game type.
    Engine::Subject<Enums::GameSettingType> gameSettingTypeChanged;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool ReadFlag(std::string_view key, int defaultValue) const;
    void WriteInt(std::string_view key, int value);

    static inline Engine::Ref<ChangedConstants> instance_;
    static inline Enums::GameSettingType settingType_ = Enums::GameSettingType::Military;
    static inline bool cheatCode_ = false;
    static inline bool isAdBreakOpened_ = false;
    static inline bool isDailyChallengeLevel_ = false;
    static inline bool isTouch_ = false;

    AuthoredValues authored_;
    Engine::Preferences* prefs_ = nullptr;
    SettingDefaults defaults_;
    bool flushRequested_ = false;

    bool isLevelInterDelayEnded_ = false;
    bool isLevelInterProgressAccepted_ = false;
    int interOnLevelCounter_ = 0;
    bool isSpeedUpActive_ = false;
    bool isDaileChallengeAccepted_ = false;
    bool canShowSpeedUpBoost_ = false;
    bool isNextRound_ = false;
    bool isDailyRewardShowed_ = false;
    bool isAdAvailableOnLevel_ = false;

    ExtendedReactiveProperty<Enums::GameSettingType> gameSettingType_;
};

}  // namespace Other
