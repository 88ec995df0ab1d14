/*
 * Keeps game settings behind typed accessors over a preference store, next to in-memory flags and
 * authored numbers. Getters read the store on each call, while setters write to it and raise one
 * shared flush request, which the late-update subscription made in Construct turns into a save.
 * Before Construct there is no store, so getters fall back to defaults and setters log an error
 * and drop the value. Game speed and last date are checked on both writing and reading, as the
 * stored data may hold something else. The instance and some flags are static and outlive a
 * component until ResetStatics runs.
 */
#include "game/levels/ChangedConstants.h"
#include "engine/core/ProcessState.h"

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/util/Log.h"
#include "game/levels/Constants.h"
#include "game/levels/StoredValues.h"
#include "support/other/InvariantDateTime.h"

namespace Other {

namespace Keys = Constants::PlayerPrefsNames;

ChangedConstants::ChangedConstants() : gameSettingType_(settingType_) {}

ChangedConstants::ChangedConstants(AuthoredValues values)
    : authored_(std::move(values)), gameSettingType_(settingType_) {}

ChangedConstants::~ChangedConstants() = default;

void ChangedConstants::Construct(Engine::Preferences& prefs, SettingDefaults defaults) {
    prefs_ = &prefs;
    defaults_ = std::move(defaults);
    // Setters called during a frame share one save here; three changed settings still cost a
    // single Save. Each call to Construct adds another subscription.
    GetWorld()
        .EveryLateUpdate()
        .Subscribe([this] {
            if (flushRequested_) Flush();
        })
        .AddTo(*this);
}

void ChangedConstants::ResetStatics() {
    instance_.Reset();
    settingType_ = Enums::GameSettingType::Military;
    cheatCode_ = false;
    isAdBreakOpened_ = false;
    isDailyChallengeLevel_ = false;
    isTouch_ = false;
}

void ChangedConstants::Awake() {
    // The newest component wins; the replaced one stays alive but is no longer reachable through
    // the instance.
    if (instance_ && instance_.Get() != this)
        Engine::Log::Warning("A second ChangedConstants replaces the first as the instance");
    instance_.Reset(this);
}

void ChangedConstants::OnDestroy() {
    // No later frame will flush for this component, so a pending change is saved now.
    if (flushRequested_) Flush();
    // A replaced component must not clear the reference to its successor, hence the identity
    // check.
    if (instance_.Get() == this) instance_.Reset();
}

void ChangedConstants::Flush() {
    // Cleared before saving, so a failing store logs one error per request instead of one every
    // frame.
    flushRequested_ = false;
    if (prefs_ && !prefs_->Save()) Engine::Log::Error("ChangedConstants: settings were not saved");
}

bool ChangedConstants::ReadFlag(std::string_view key, int defaultValue) const {
    if (!prefs_) return defaultValue == 1;
    // Only exactly 1 counts as on; a stored 2 reads as false.
    return prefs_->GetInt(key, defaultValue) == 1;
}

void ChangedConstants::WriteInt(std::string_view key, int value) {
    if (!prefs_) {
        Engine::Log::Error("ChangedConstants: \"" + std::string(key) +
                           "\" set before Construct; not stored");
        return;
    }
    prefs_->SetInt(key, value);
    flushRequested_ = true;
}

bool ChangedConstants::VibrationEnable() const {
    return ReadFlag(Keys::VIBRATION, 1);
}
void ChangedConstants::SetVibrationEnable(bool value) {
    WriteInt(Keys::VIBRATION, value ? 1 : 0);
}

bool ChangedConstants::MusicEnable() const {
    // Calling an empty std::function throws, so it is tested first and counts as 0, which is off.
    return ReadFlag(Keys::MUSIC, defaults_.music ? defaults_.music() : 0);
}
void ChangedConstants::SetMusicEnable(bool value) {
    WriteInt(Keys::MUSIC, value ? 1 : 0);
}

bool ChangedConstants::SoundsEnable() const {
    return ReadFlag(Keys::SOUNDS, defaults_.sounds ? defaults_.sounds() : 0);
}
void ChangedConstants::SetSoundsEnable(bool value) {
    WriteInt(Keys::SOUNDS, value ? 1 : 0);
}

bool ChangedConstants::IsDailyChallengeLevelReady() const {
    return ReadFlag(Keys::IS_DAILY_CHALLENGE_LEVEL_READY, 0);
}
void ChangedConstants::SetIsDailyChallengeLevelReady(bool value) {
    WriteInt(Keys::IS_DAILY_CHALLENGE_LEVEL_READY, value ? 1 : 0);
}

bool ChangedConstants::IsDailyChallengeTryToPass() const {
    return ReadFlag(Keys::IS_DAILY_CHALLENGE_LEVEL_TRY_PASS, 0);
}
void ChangedConstants::SetIsDailyChallengeTryToPass(bool value) {
    WriteInt(Keys::IS_DAILY_CHALLENGE_LEVEL_TRY_PASS, value ? 1 : 0);
}

namespace {
int GameSpeedIndex(float value) {
    // Exact comparison works because 1, 1.5 and 2 have exact float representations; 1.4999 gives
    // -1.
    for (int i = 0; i < 3; ++i)
        if (ChangedConstants::kGameSpeeds[i] == value) return i;
    return -1;
}
}  // namespace

float ChangedConstants::GameSpeed() const {
    // The type is checked first, so a missing value or one stored as another type gives normal
    // speed.
    if (!prefs_ || prefs_->TypeOf(Keys::GAME_SPEED) != Engine::Preferences::Type::Float)
        return 1.0f;
    const float stored = prefs_->GetFloat(Keys::GAME_SPEED);
    return GameSpeedIndex(stored) >= 0 ? stored : 1.0f;
}

void ChangedConstants::SetGameSpeed(float value) {
    if (GameSpeedIndex(value) < 0) {
        Engine::Log::Error("ChangedConstants: refused game speed " + std::to_string(value));
        return;
    }
    if (!prefs_) {
        Engine::Log::Error("ChangedConstants: \"GameSpeed\" set before Construct; not stored");
        return;
    }
    prefs_->SetFloat(Keys::GAME_SPEED, value);
    flushRequested_ = true;
}

float ChangedConstants::NextGameSpeed(float value) {
    const int i = GameSpeedIndex(value);
    // From 2.0 at index 2, (2 + 1) % 3 is 0, back to 1.0. An unknown speed also restarts at 1.0.
    return kGameSpeeds[i < 0 ? 0 : (i + 1) % 3];
}

std::string ChangedConstants::LastDate() const {
    if (!prefs_ || !prefs_->HasKey(Keys::LAST_DATE)) return {};
    const auto text = StoredValues::ReadText(*prefs_, Keys::LAST_DATE);
    // Empty text is a valid stored value and is returned as is; other text must parse as a date.
    if (text && (text->empty() || ParseInvariantDateTime(*text))) return *text;
    // Reached for text that does not parse and for values that are not text; the message tells the
    // two apart.
    StoredValues::SetAside(*prefs_, Keys::LAST_DATE, Keys::LAST_DATE_DAMAGED,
                           text ? "\"" + *text + "\" is not a date of the form MM/dd/yyyy HH:mm:ss"
                                : std::string("not a text"));
    return {};
}

void ChangedConstants::SetLastDate(std::string_view value) {
    // The same test as in LastDate, so an accepted value is not set aside when read back.
    if (!value.empty() && !ParseInvariantDateTime(value)) {
        Engine::Log::Error("ChangedConstants: refused LastDate \"" + std::string(value) +
                           "\", not of the form MM/dd/yyyy HH:mm:ss");
        return;
    }
    if (!prefs_) {
        Engine::Log::Error("ChangedConstants: LastDate set before Construct; not stored");
        return;
    }
    prefs_->SetString(Keys::LAST_DATE, value);
    flushRequested_ = true;
}

}  // namespace Other

namespace {
// Initialising this constant registers the reset during static initialisation, with no explicit
// call needed.
const bool kProcessStateRegistered =
    Engine::ProcessState::Register(&Other::ChangedConstants::ResetStatics);
}  // namespace
