/*
 * Stands in for the SDK: it loads the remote configuration for real, writes analytics calls to the
 * debug log, and answers ad, rating and consent calls with "not available". init starts a fetch,
 * and isInitialized, called repeatedly, moves it on through CollectFetch to Complete, which picks
 * the new document, the stored copy or the defaults and then tells the caller. All of this shares
 * the single State behind S(), which is not locked, so these calls belong on one thread. Reset
 * returns it to its starting point.
 */
#include "services/sdk/Vornik.h"
#include "engine/core/ProcessState.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/prefs/Preferences.h"
#include "engine/util/Log.h"
#include "services/config/GameConfigOverrides.h"
#include "services/sdk/RemoteConfigFetch.h"

namespace VornikSdk {
namespace {

using Engine::Log;

// Everything that lasts between calls, kept in one struct so that Reset can clear it in one
// assignment.
struct State {
    bool started = false;
    bool initialized = false;
    std::string remoteConfigSource;
    // Borrowed, not owned: it has to outlive its use here, until Reset or the next init. Null
    // means that nothing is stored or read back.
    Engine::Preferences* storage = nullptr;
    int segment = 0;
    // Set only while a document is awaited; Complete clears it.
    std::unique_ptr<RemoteConfigFetch> fetch;
    // Starts with the defaults and is only ever replaced by another object, so gameConfig never
    // returns null, not even before init.
    std::shared_ptr<Tolvek::VornikGameConfig> config = std::make_shared<Tolvek::VornikGameConfig>();
    bool internetChecked = false;
    std::function<void()> remoteConfigUpdated;
};

// Created on first use, so it is ready even when a call comes during the static initialisation of
// another source.
State& S() {
    static State state;
    return state;
}

// Falls back to the copy kept from an earlier run, then to the built-in defaults.
void UseLastGoodCopy(Tolvek::VornikGameConfig& config) {
    auto* storage = S().storage;
    if (!storage || !storage->HasKey(Vornik::kLastGoodConfigKey)) {
        Log::Info("Remote configuration: using the built-in defaults");
        return;
    }
    const auto text = storage->GetString(Vornik::kLastGoodConfigKey);
    // The size is tested first, so an oversized copy is never parsed. A copy that was accepted
    // once can still fail here, since it is checked again by the rules of the running build.
    if (text.size() <= RemoteConfigFetch::kMaxBytes &&
        Tolvek::ApplyGameConfigOverrides(config, text, "the stored copy").Validates()) {
        Log::Info("Remote configuration: using the copy stored by an earlier run");
        return;
    }
    // A damaged copy would fail the same way on every start: drop it.
    storage->DeleteKey(Vornik::kLastGoodConfigKey);
    storage->Save();
    // The refused copy may already have set some values, so the configuration starts over from the
    // defaults.
    config = Tolvek::VornikGameConfig();
    Log::Info("Remote configuration: using the built-in defaults");
}

// Ends every load, good or bad. An empty document means there was none to read, and the stored
// copy is tried next. Origin may refer to text inside the fetch object, so it must not be used
// after the fetch is reset below.
void Complete(const std::optional<std::string>& document, const std::string& origin) {
    // Filled apart from the live configuration and swapped in at the end, so whoever holds the old
    // pointer keeps a complete, unchanged object.
    auto config = std::make_shared<Tolvek::VornikGameConfig>();
    bool applied = false;
    if (document && document->size() > RemoteConfigFetch::kMaxBytes) {
        Log::Warning(
            fmt::format("Remote configuration from {} is longer than {} bytes; the kept "
                        "copy stays",
                        origin, RemoteConfigFetch::kMaxBytes));
    } else if (document) {
        // Writes into the new object while it checks, which is why the refusal branch has to put
        // the defaults back.
        const auto result = Tolvek::ApplyGameConfigOverrides(*config, *document, origin);
        if (result.Validates()) {
            applied = true;
            Log::Info(fmt::format("Remote configuration from {}: {} keys applied", origin,
                                  result.applied));
            if (auto* storage = S().storage) {
                // Keeps the raw text, not the parsed values, so a later run puts it through the
                // same checks. Only a document that passed gets here, so a bad answer cannot
                // overwrite a good copy.
                storage->SetString(Vornik::kLastGoodConfigKey, *document);
                storage->Save();
            }
        } else {
            // One bad answer (an error object, a half-migrated key) must not wipe every tuning.
            Log::Warning(
                fmt::format("Remote configuration from {} refused ({} known keys good, "
                            "{} wrong); the kept copy stays",
                            origin, result.applied, result.rejected));
            *config = Tolvek::VornikGameConfig();
        }
    }
    if (!applied) UseLastGoodCopy(*config);
    // The order matters: the configuration and the initialized flag are set before the callback
    // runs, so a callback that asks for either sees the finished state.
    S().config = std::move(config);
    S().fetch.reset();
    S().initialized = true;
    if (S().remoteConfigUpdated) S().remoteConfigUpdated();
}

// Needs a fetch to be present; both callers see to that. Complete destroys the fetch, so the
// reference is dead afterwards and each case returns at once.
void CollectFetch() {
    auto& fetch = *S().fetch;
    switch (fetch.Poll()) {
        case RemoteConfigFetch::Status::Pending:
            return;
        case RemoteConfigFetch::Status::Succeeded:
            Complete(fetch.Body(), fetch.Describe());
            return;
        case RemoteConfigFetch::Status::Failed:
            Log::Warning(fmt::format("Remote configuration from {} is unavailable: {}",
                                     fetch.Describe(), fetch.Error()));
            // Passing no document leads to the stored copy or the defaults, so a failed download
            // still ends in an initialised SDK.
            Complete(std::nullopt, fetch.Describe());
            return;
    }
}

// The common end of all the analytics methods: trackLevelStarted("main", 3) logs "analytics:
// trackLevelStarted(main, 3)". It reads nothing from State, so it does not depend on init.
void Track(std::string_view name, std::string_view arguments) {
    Log::Debug(fmt::format("analytics: {}({})", name, arguments));
}

}  // namespace

// Starting with Reset makes a second init begin afresh, without the earlier fetch, callback or
// configuration. The callback has to be in place before the load starts, as the load may finish
// inside this method.
void Vornik::init(const VornikConfig& config) {
    Reset();
    auto& s = S();
    s.started = true;
    s.storage = config.storage;
    s.remoteConfigSource = config.remoteConfigSource;
    s.remoteConfigUpdated = config.remoteConfigUpdated;
    // A negative override means none is set, and the segment is then 0.
    s.segment = config.overrideAnalyticSegment >= 0 ? config.overrideAnalyticSegment : 0;
    Log::Info(fmt::format("SDK stand-in {} starting", runtimeInfo().version));
    // With no source there is nothing to wait for: the callback runs and initialisation is
    // complete before init returns.
    if (config.remoteConfigSource.empty()) {
        Complete(std::nullopt, {});
        return;
    }
    s.fetch = std::make_unique<RemoteConfigFetch>(
        config.remoteConfigSource,
        std::chrono::milliseconds(std::max(1, config.remoteConfigTimeoutMs)));
    CollectFetch();
}

// Also drives the load: after init, nothing else collects a pending request, so this has to be
// called until it returns true. The call that finishes the load runs the remoteConfigUpdated
// callback before it returns.
bool Vornik::isInitialized() {
    auto& s = S();
    if (!s.initialized && s.fetch) CollectFetch();
    return s.initialized;
}

// Fetch this again after the update callback; a pointer taken earlier still shows the values from
// before the load.
std::shared_ptr<Tolvek::VornikGameConfig> Vornik::gameConfig() {
    return S().config;
}

const Vornik::RuntimeInfo& Vornik::runtimeInfo() {
    static const RuntimeInfo info{"0.1-standin"};
    return info;
}

int Vornik::remoteConfigSegment() {
    return S().segment;
}

void Vornik::Reset() {
    auto& s = S();
    // Destroying the fetch stops a running request and joins its thread, so no worker is left when
    // the state is replaced.
    s.fetch.reset();
    // Replacing the whole struct also covers fields added later, with no list to keep up here.
    s = State{};
}

// --- ads: none are ever ready until the ad layer lands.
void Vornik::showBanner() {}
void Vornik::hideBanner() {}
bool Vornik::isInterstitialAvailable(std::string_view) {
    return false;
}
// The callback is dropped without being called.
bool Vornik::isInterstitialAvailable(std::string_view, std::function<void()>) {
    return false;
}
// A false result also means the callback will not come, so the caller has to carry on by itself.
bool Vornik::showInterstitial(std::string_view, std::function<void()>) {
    return false;
}
bool Vornik::isRewardedAvailable(std::string_view) {
    return false;
}
// Returns no result and does not run the callback, not even with false; game flow must not wait
// for it.
void Vornik::showRewarded(std::string_view, std::function<void(bool)>) {}

// For every kind but the mock, this is the answer RateUs::ShowRateUs passes on.
bool Vornik::showRateAppPopup() {
    return false;
}
// Neither yes nor no. Testing the optional itself asks whether the answer is known, not whether
// the rules apply.
std::optional<bool> Vornik::isGdprApplicable() {
    return std::nullopt;
}
void Vornik::revokeGdprConsent() {}
// Handing the key back counts as having no text, which lets LocalizationManager fall back to the
// English table.
std::string Vornik::getLocalizedString(std::string_view key, std::string_view, std::string_view,
                                       std::string_view, std::string_view, std::string_view) {
    return std::string(key);
}

// No probe yet: a check finishes at once and reports offline.
void Vornik::InternetReachabilityService::CheckInternetConnection() {
    S().internetChecked = true;
}
// Reset clears the flag, so after an init the check has to be requested again.
bool Vornik::InternetReachabilityService::isInternetStatusChecked() {
    return S().internetChecked;
}
int Vornik::InternetReachabilityService::internetReachability() {
    return 0;
}

// --- analytics
namespace {
// Writes pairs as "a=1,b=2", in the order the container yields them, and an empty string for no
// data. Commas inside a value are not escaped.
std::string Join(const Vornik::CustomData& data) {
    std::string out;
    for (const auto& [k, v] : data) out += fmt::format("{}{}={}", out.empty() ? "" : ",", k, v);
    return out;
}
}  // namespace

void Vornik::trackRewardedOffer(std::string_view place) {
    Track("trackRewardedOffer", place);
}
void Vornik::trackInterstitialOffer(std::string_view place) {
    Track("trackInterstitialOffer", place);
}
// The overloads log under the same name, so only the number of arguments in the log line tells
// them apart.
void Vornik::trackLevelStarted(std::string_view tag, int level) {
    Track("trackLevelStarted", fmt::format("{}, {}", tag, level));
}
void Vornik::trackLevelStarted(std::string_view tag, int level, int score, std::string_view extra) {
    Track("trackLevelStarted", fmt::format("{}, {}, {}, {}", tag, level, score, extra));
}
void Vornik::trackLevelStarted(std::string_view tag, int level, int score, std::string_view extra,
                               int p1, std::string_view p2) {
    Track("trackLevelStarted",
          fmt::format("{}, {}, {}, {}, {}, {}", tag, level, score, extra, p1, p2));
}
void Vornik::trackLevelCompleted(std::string_view tag, int level, int score) {
    Track("trackLevelCompleted", fmt::format("{}, {}, {}", tag, level, score));
}
void Vornik::trackLevelCompleted(std::string_view tag, int level, int score,
                                 std::string_view extra) {
    Track("trackLevelCompleted", fmt::format("{}, {}, {}, {}", tag, level, score, extra));
}
void Vornik::trackLevelCompleted(std::string_view tag, int level, int score, std::string_view extra,
                                 int p1, std::string_view p2) {
    Track("trackLevelCompleted",
          fmt::format("{}, {}, {}, {}, {}, {}", tag, level, score, extra, p1, p2));
}
void Vornik::trackLevelFailed(std::string_view tag, int level, int score) {
    Track("trackLevelFailed", fmt::format("{}, {}, {}", tag, level, score));
}
void Vornik::trackLevelFailed(std::string_view tag, int level, int score, std::string_view extra) {
    Track("trackLevelFailed", fmt::format("{}, {}, {}, {}", tag, level, score, extra));
}
void Vornik::trackLevelFailed(std::string_view tag, int level, int score, std::string_view extra,
                              int p1, std::string_view p2) {
    Track("trackLevelFailed",
          fmt::format("{}, {}, {}, {}, {}, {}", tag, level, score, extra, p1, p2));
}
void Vornik::trackLevelExtraStarted(std::string_view tag) {
    Track("trackLevelExtraStarted", tag);
}
void Vornik::trackLevelExtraCompleted(std::string_view tag, int score) {
    Track("trackLevelExtraCompleted", fmt::format("{}, {}", tag, score));
}
void Vornik::trackLevelExtraFailed(std::string_view tag, int score) {
    Track("trackLevelExtraFailed", fmt::format("{}, {}", tag, score));
}
void Vornik::trackLevelStageStarted(std::string_view tag, int number) {
    Track("trackLevelStageStarted", fmt::format("{}, {}", tag, number));
}
void Vornik::trackLevelStageCompleted(std::string_view tag, int number, int score) {
    Track("trackLevelStageCompleted", fmt::format("{}, {}, {}", tag, number, score));
}
void Vornik::trackLevelStageFailed(std::string_view tag, int number, int score) {
    Track("trackLevelStageFailed", fmt::format("{}, {}, {}", tag, number, score));
}
// Empty data still leaves its separator: name "intro" and number 1 log as "intro, 1, ".
void Vornik::trackChunkStarted(std::string_view name, int sequenceNumber, const CustomData& data) {
    Track("trackChunkStarted", fmt::format("{}, {}, {}", name, sequenceNumber, Join(data)));
}
void Vornik::trackChunkCompleted(const CustomData& data) {
    Track("trackChunkCompleted", Join(data));
}
void Vornik::trackChunkFailed(const CustomData& data) {
    Track("trackChunkFailed", Join(data));
}
void Vornik::trackTutorialStep(std::string_view tutorialName, std::string_view stepName) {
    Track("trackTutorialStep", fmt::format("{}, {}", tutorialName, stepName));
}
void Vornik::trackEvent(std::string_view name) {
    Track("trackEvent", name);
}
// The overloads are chosen by argument types, but the log does not show those: the number 1 and
// the text "1" produce the same line.
void Vornik::trackEvent(std::string_view name, int p) {
    Track("trackEvent", fmt::format("{}, {}", name, p));
}
void Vornik::trackEvent(std::string_view name, int p1, int p2) {
    Track("trackEvent", fmt::format("{}, {}, {}", name, p1, p2));
}
void Vornik::trackEvent(std::string_view name, int p1, int p2, std::string_view p) {
    Track("trackEvent", fmt::format("{}, {}, {}, {}", name, p1, p2, p));
}
void Vornik::trackEvent(std::string_view name, int p1, int p2, int p3, std::string_view p) {
    Track("trackEvent", fmt::format("{}, {}, {}, {}, {}", name, p1, p2, p3, p));
}
void Vornik::trackEvent(std::string_view name, std::string_view p) {
    Track("trackEvent", fmt::format("{}, {}", name, p));
}
void Vornik::trackEvent(std::string_view name, std::string_view p, std::string_view p2) {
    Track("trackEvent", fmt::format("{}, {}, {}", name, p, p2));
}
void Vornik::trackEvent(std::string_view name, int p1, std::string_view p2, std::string_view p3) {
    Track("trackEvent", fmt::format("{}, {}, {}, {}", name, p1, p2, p3));
}
void Vornik::trackEvent(std::string_view name, int p1, int p2, std::string_view p3,
                        std::string_view p4) {
    Track("trackEvent", fmt::format("{}, {}, {}, {}, {}", name, p1, p2, p3, p4));
}
// The name comes before the tag here, while the level methods take the tag first. Both are string
// views, so swapping them compiles.
void Vornik::trackTagEvent(std::string_view name, std::string_view tag, int p1, int p2,
                           std::string_view p3, std::string_view p4) {
    Track("trackTagEvent", fmt::format("{}, {}, {}, {}, {}, {}", name, tag, p1, p2, p3, p4));
}
void Vornik::trackItem(std::string_view item) {
    Track("trackItem", item);
}
void Vornik::trackScreen(std::string_view screen) {
    Track("trackScreen", screen);
}
void Vornik::trackClick(std::string_view screen, std::string_view element) {
    Track("trackClick", fmt::format("{}, {}", screen, element));
}
// Amount and total are both plain ints, so swapping them goes unnoticed by the compiler.
void Vornik::trackSoftIncome(int amount, int total, std::string_view place) {
    Track("trackSoftIncome", fmt::format("{}, {}, {}", amount, total, place));
}
// The amount is logged as passed, with no sign added; only the event name shows that currency was
// spent.
void Vornik::trackSoftOutcome(int amount, int total, std::string_view place) {
    Track("trackSoftOutcome", fmt::format("{}, {}, {}", amount, total, place));
}
void Vornik::trackHardIncome(int amount, int total, std::string_view place) {
    Track("trackHardIncome", fmt::format("{}, {}, {}", amount, total, place));
}
void Vornik::trackHardOutcome(int amount, int total, std::string_view place) {
    Track("trackHardOutcome", fmt::format("{}, {}, {}", amount, total, place));
}
// The spelling with one p is in the logged name as well, so a search of the log has to use it.
void Vornik::trackAplicationLoaded() {
    Track("trackAplicationLoaded", {});
}
// Takes the same path as the other events, which work without init here too.
void Vornik::trackEventWithoutInit(std::string_view name, std::string_view param) {
    Track("trackEventWithoutInit", fmt::format("{}, {}", name, param));
}
void Vornik::logFirebaseEvent(std::string_view name, std::string_view extra) {
    Track("logFirebaseEvent", fmt::format("{}, {}", name, extra));
}
void Vornik::logFirebaseEvent(std::string_view name, std::string_view paramName,
                              std::string_view paramValue) {
    Track("logFirebaseEvent", fmt::format("{}, {}, {}", name, paramName, paramValue));
}
// A missing value is logged as "none", which keeps it apart from a real 0.
void Vornik::logFirebaseEvent(std::string_view name, std::optional<double> valueToSum,
                              const CustomData& parameters) {
    Track("logFirebaseEvent",
          fmt::format("{}, {}, {}", name, valueToSum ? fmt::format("{}", *valueToSum) : "none",
                      Join(parameters)));
}
// Only logged, like an event; the parameter is not kept for later.
void Vornik::setCrashlyticsParam(std::string_view paramName, std::string_view paramValue) {
    Track("setCrashlyticsParam", fmt::format("{}, {}", paramName, paramValue));
}

}  // namespace VornikSdk

namespace {
// The constant exists for its initialiser, which registers Reset during static initialisation,
// with no call needed from elsewhere. S() builds its state on first use, so Reset works even if it
// is the first call made.
const bool kProcessStateRegistered = Engine::ProcessState::Register(&VornikSdk::Vornik::Reset);
}  // namespace
