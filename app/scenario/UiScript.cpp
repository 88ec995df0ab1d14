/*
 * Drives a whole game session with its screens from a JSON script and checks what the screens and
 * the game's data show. The constructor applies the script's settings in a set order around the
 * creation, start and first frames of the session. Run then hands the steps one at a time to Step,
 * writes a JSON line for each and stops at the first failure. Frames are advanced through step_,
 * which the host may replace, and the session and its world are shared by all the steps.
 */
#include "app/scenario/UiScript.h"

#include "app/scenario/StressMap.h"

#include <chrono>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/scenario/LoopbackServer.h"
#include "app/scenario/Widgets.h"
#include "core/GameApp.h"
#include "core/GameSession.h"
#include "core/installers/ProjectInstaller.h"
#include "core/installers/UiSceneInstaller.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiChecks.h"
#include "game/GameController.h"
#include "game/houses/Building.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/LevelController.h"
#include "game/levels/PlayerDataProvider.h"
#include "game/player/PlayerController.h"
#include "services/TolvekWrapper.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsProviderMock.h"
#include "services/config/ConfigManager.h"
#include "services/config/GameConfigOverrides.h"
#include "services/config/VornikGameConfig.h"
#include "services/connectivity/InternetAccessibility.h"
#include "services/connectivity/InternetAccessibilityMock.h"
#include "services/gdpr/DGPRProviderMock.h"
#include "services/gdpr/GDPRManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/rating/RateUs.h"
#include "sound/SoundsManager.h"
#include "support/other/DailyClock.h"
#include "support/other/InvariantDateTime.h"
#include "ui/layout/UiLayout.h"
#include "ui/windows/base/WindowsContainerController.h"

namespace Scenario {
namespace {

using nlohmann::json;

// Gets a window's class name, without its namespace, from the run-time type, so scripts can name
// windows as the code does. It relies on the mangled form shown below. A null window gives an
// empty name.
std::string TypeName(const UI::WindowBaseController* w) {
    if (!w) return "";
    std::string name = typeid(*w).name();
    // Mangled "N2UI21LevelWindowControllerE" → "LevelWindowController".
    const auto ui = name.find("UI");
    // In the example this leaves "21LevelWindowControllerE"; the digits, which are the length of
    // the name, go next, and the closing E last.
    if (ui != std::string::npos) name = name.substr(ui + 2);
    std::size_t i = 0;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    name = name.substr(i);
    if (!name.empty() && name.back() == 'E') name.pop_back();
    return name;
}

// Null both without an ads manager and when the provider is not the mock, so that the steps can
// report the lack of test ads.
Tolvek::AdsProviderMock* TestAds() {
    auto ads = Tolvek::TolvekWrapper::AdsManager();
    return ads ? dynamic_cast<Tolvek::AdsProviderMock*>(ads->Provider()) : nullptr;
}

// Ends the level as the rules would: every building goes to the human ("win"), or every
// human building to the first other side ("lose").
bool ForceOutcome(Game::Levels::LevelController* level, bool win, std::string& error) {
    // Buildings are handed over only in a started level; in any other state the step fails with a
    // message.
    if (!level || level->State().Value() != Enums::LevelState::Started) {
        error = "no started level to end";
        return false;
    }
    Game::Player::PlayerController* human = nullptr;
    Game::Player::PlayerController* other = nullptr;
    // Takes the first human, and as the other side the first computer player, or the first of any
    // other kind if there is none. With Neutral, AI, AI in that order, the first AI replaces the
    // Neutral and the second changes nothing.
    for (auto* p : level->Players()) {
        if (p->PlayerType() == Enums::PlayerType::Player) {
            if (!human) human = p;
        } else if (!other || (p->PlayerType() == Enums::PlayerType::AI &&
                              other->PlayerType() != Enums::PlayerType::AI)) {
            other = p;
        }
    }
    Game::Player::PlayerController* to = win ? human : other;
    if (!to) {
        error = std::string("the level has no ") + (win ? "human side" : "other side");
        return false;
    }
    // A building changes hands when win and humans differ: on a win those the human lacks, on a
    // loss those the human holds. The level state is not set here, so callers run frames
    // afterwards to let the game draw the outcome from the ownership.
    for (auto* b : level->Buildings()) {
        const bool humans =
            b->OwnerPtr() && b->OwnerPtr()->PlayerType() == Enums::PlayerType::Player;
        if (win != humans) b->SetNewOwner(*to);
    }
    return true;
}

// The player record as stored, read afresh from the preferences.
json StoredPlayerData(Core::GameSession& session) {
    // Reads the preferences and not the data provider, so a check sees what was saved and not what
    // is held in memory. A missing key gives null. Damaged text gives a discarded value instead of
    // throwing, and since neither is an object, the caller reports the field as absent.
    Engine::Preferences& prefs = session.App().Preferences();
    if (!prefs.HasKey("PlayerData")) return nullptr;
    return json::parse(prefs.GetString("PlayerData"), nullptr, false);
}

}  // namespace

// The order matters. What the session takes at its creation goes into the options first, the host
// then gets to change them, the map and the ready call come between creation and start, and what
// needs the running services comes last.
UiScript::UiScript(const json& script, std::filesystem::path assets, std::string origin,
                   UiScriptHost host)
    : script_(std::make_unique<json>(script)), origin_(std::move(origin)) {
    Core::GameSessionOptions options;
    options.assetsRoot = std::move(assets);
    options.screens = true;
    Game::Player::PlayerData data;
    // Fields the script leaves out start at 0. The record is used directly only when the script
    // brings no stored text.
    if (script.contains("progress")) {
        const json& p = script["progress"];
        data.LevelIndex = p.value("LevelIndex", 0);
        data.Money = p.value("Money", 0);
        data.AmountOfBombs = p.value("AmountOfBombs", 0);
        data.DailyLevelIndex = p.value("DailyLevelIndex", 0);
    }
    // "store": the stored text the run starts from (a damaged one shows the notice).
    if (script.contains("store"))
        options.preferences = std::make_unique<Engine::Preferences>(
            std::make_unique<Engine::MemoryPreferencesStorage>(script["store"].get<std::string>()));
    else
        options.progress = data;
    // Handed over as JSON text, the same form the config step later applies to the running game.
    if (script.contains("config")) options.configOverrides = script["config"].dump();
    if (script.contains("levels"))
        for (const auto& l : script["levels"]) options.levels.push_back(l.get<std::string>());
    // A fixed seed, so that the session starts from the same one in every run.
    options.seed = 1;
    // As on the desktop, so the exit popup is offered; the script only notes the quit.
    options.quit = [quit = quitRequested_] { *quit = true; };
    // Set before the session exists, so even its first look at the daily clock sees the script's
    // time.
    if (script.contains("clock")) StartClock(script["clock"].get<std::string>());
    const bool stress = script.value("stressMap", false);
    if (stress) {
        // Listed twice with the progress on the second, so no first-time start kicks in.
        options.levels = {kStressLevel, kStressLevel};
        // Only the level index is replaced; money, bombs and the daily index stay as the script
        // gave them. With a stored text the options hold no progress yet, and the record read
        // above stands in.
        Game::Player::PlayerData second = options.progress.value_or(data);
        second.LevelIndex = 1;
        options.progress = second;
    }
    // Called after the script's own settings, so the host has the last word on the options.
    if (host.adjust) host.adjust(options);
    // "internet": "online" or "stall" points the probe at a server of our own on 127.0.0.1;
    // anything else (or none) finds offline without asking anyone.
    const std::string internet = script.value("internet", std::string("offline"));
    if (internet == "online" || internet == "stall")
        internet_ =
            std::make_unique<LoopbackServer>(internet == "online" ? LoopbackServer::Kind::Answering
                                                                  : LoopbackServer::Kind::Stalling);
    // Set in each run, with or without a server, because the default is static and one left by an
    // earlier script in the same process would carry over. It has to come before the session is
    // created.
    Tolvek::InternetAccessibilityMock::SetDefaultUrl(internet_ ? internet_->Url() : "");
    session_ = std::make_unique<Core::GameSession>(std::move(options));
    // The served map needs a session to hold it and must be there before Start, since the options
    // above name it as the level to play.
    if (stress)
        session_->ServeMap(kStressLevel, json::parse(BuildStressMap().json, nullptr, false),
                           "stress map");
    // The host sees the session built but not yet started.
    if (host.ready) host.ready(*session_);
    // The default captures this and reads session_ at each call, so the script object has to stay
    // where it is while frames run.
    step_ = host.step ? std::move(host.step) : [this](double dt) { session_->Step(dt); };
    session_->Start();
    // Every text 40 % longer, as a longer language would make it.
    if (script.value("pseudoLocale", false))
        if (auto texts = Tolvek::TolvekWrapper::LocalizationManager()) texts->SetPseudoLocale(true);
    // Before the first frame, so the main screen opens on a challenge already unlocked.
    if (script.contains("lastDate"))
        if (auto* c = Other::ChangedConstants::Instance())
            c->SetLastDate(script["lastDate"].get<std::string>());
    // The settings for ads, rating and consent below are made only after these frames, on services
    // that are fetched anew each time.
    Frames(3);
    if (script.contains("fill"))
        if (auto ads = Tolvek::TolvekWrapper::AdsManager())
            if (auto* mock = dynamic_cast<Tolvek::AdsProviderMock*>(ads->Provider()))
                mock->SetFill(
                    Tolvek::AdsProviderMock::ParseFill(script["fill"].get<std::string>()));
    // "rateUs": true lets the stand-in store show its prompt.
    if (script.value("rateUs", false))
        if (auto rate = Tolvek::TolvekWrapper::RateUs()) rate->SetMockPromptAllowed(true);
    // "consent": "given" (the default), "withdrawn", "not_applicable" or "unknown".
    if (script.contains("consent"))
        if (auto gdpr = Tolvek::TolvekWrapper::GdprManager())
            if (auto* mock = dynamic_cast<Tolvek::DGPRProviderMock*>(gdpr->Provider())) {
                // Two settings come out of one word. Whether consent applies is left open for
                // "unknown", false for "not_applicable" and true otherwise; consent counts as
                // given for every word but "withdrawn", so "unknown" gives an open question with
                // the consent flag set.
                const std::string consent = script["consent"].get<std::string>();
                mock->SetApplicable(consent == "unknown"          ? std::nullopt
                                    : consent == "not_applicable" ? std::optional<bool>(false)
                                                                  : std::optional<bool>(true));
                mock->SetConsentGiven(consent != "withdrawn");
            }
    // Gives the opening screens time to settle after the settings above. With the three frames
    // before, the script's first step begins 33 frames after Start.
    Frames(30);
}

// Defaulted here, where the types behind the unique pointers are complete, as deleting them
// requires.
UiScript::~UiScript() = default;

bool UiScript::StartClock(const std::string& text) {
    // A fixed clock: the daily screens see exactly the time the script sets.
    auto time = Other::ParseInvariantDateTime(text);
    // A text that does not parse leaves the clock as it was and lets the caller report it.
    if (!time) return false;
    Other::DailyClock::Set([t = *time] { return t; });
    return true;
}

// Every frame is given the same length, so a script's frame count fixes the simulated time,
// however fast the machine runs.
void UiScript::Frames(int count) {
    for (int i = 0; i < count; ++i) step_(kFrameTime);
}

// Waits by counting frames in both modes. Real means time unaffected by the time scale and not the
// wall clock: the frame count is rounded up, so with frames of 0.02 s a wait of 0.05 s takes 3.
void UiScript::Seconds(double seconds, bool real) {
    Engine::World& world = session_->World();
    if (real) {
        Frames(static_cast<int>(std::ceil(seconds / kFrameTime)));
        return;
    }
    // Game time: as many frames as the time scale needs, capped so a stopped game ends.
    double done = 0.0;
    // At a time scale of 2 each frame counts double, so half as many are run. At 0 the sum never
    // grows, and the limit of 36000 frames ends the wait.
    for (int guard = 0; done < seconds && guard < 36000; ++guard) {
        step_(kFrameTime);
        // The scale is read after the frame, so a change made during that frame already counts for
        // it.
        done += kFrameTime * world.GetTime().TimeScale();
    }
}

// Returns true when every step passed. On a failure the error names the script, the path of the
// step, such as /steps/4, and the reason.
bool UiScript::Run(std::ostream& out, std::string& error,
                   const std::function<void(const std::string&)>& onShot) {
    if (!script_->contains("steps") || !(*script_)["steps"].is_array()) {
        error = origin_ + ": /steps: expected an array of steps";
        return false;
    }
    const json& steps = (*script_)["steps"];
    bool ok = true;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::string stepError;
        const std::string path = "/steps/" + std::to_string(i);
        const bool passed = Step(steps[i], path, out, stepError, onShot);
        // Written before the result is acted on, so the failing step has its line too, and it is
        // the last one. The step is copied in whole, which makes the output readable without the
        // script.
        out << json{{"step", i}, {"do", steps[i]}, {"ok", passed}, {"error", stepError}}.dump()
            << "\n";
        if (!passed) {
            ok = false;
            error = origin_ + ": " + path + ": " + stepError;
            break;
        }
    }
    return ok;
}

// The first key found in the order below decides what the step does, so a step carrying both wait
// and tap only waits. It returns false with error set when the action could not be done or an
// expectation did not hold.
bool UiScript::Step(const json& step, const std::string&, std::ostream& out, std::string& error,
                    const std::function<void(const std::string&)>& onShot) {
    Engine::World& world = session_->World();
    auto* ui = session_->App().UiScene();
    // Null without a UI scene; the expectations then read it as no open window and no popups.
    auto* windows = ui ? ui->Windows() : nullptr;
    if (step.contains("wait")) {
        Seconds(step["wait"].get<double>(), false);
    } else if (step.contains("waitReal")) {
        Seconds(step["waitReal"].get<double>(), true);
    } else if (step.contains("frames")) {
        Frames(step["frames"].get<int>());
    } else if (step.contains("back")) {
        world.GetInput().PushBackKey();
        // Steps that act run a few frames before they return, so that the next step finds the
        // game's answer to the input and not the state before it.
        Frames(2);
    } else if (step.contains("focus")) {
        world.GetInput().RaiseApplicationFocus(step["focus"].get<bool>());
        Frames(2);
    } else if (step.contains("clock")) {
        if (!StartClock(step["clock"].get<std::string>())) {
            error = "clock is not MM/dd/yyyy HH:mm:ss";
            return false;
        }
        Frames(2);
    } else if (step.contains("lastDate")) {
        if (auto* c = Other::ChangedConstants::Instance())
            c->SetLastDate(step["lastDate"].get<std::string>());
        Frames(2);
    } else if (step.contains("until")) {
        // Frames until widgets show or hide: for answers from another thread (the
        // connectivity probe), which come after some real time rather than some frames.
        const json& u = step["until"];
        // The limit is wall time because a count of frames says nothing about how long another
        // thread has had.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            // Starts true in each round and is cleared by any miss, so all the conditions have to
            // hold in the same frame. They are tested before the first frame is run, and a widget
            // that cannot be found fails the step at once instead of being waited for.
            bool met = true;
            for (const char* key : {"visible", "hidden"})
                if (u.contains(key))
                    for (const auto& p : u[key]) {
                        Engine::GameObject* w = FindWidget(world, p.get<std::string>(), error);
                        if (!w) return false;
                        if (w->ActiveInHierarchy() != (std::string(key) == "visible")) met = false;
                    }
            // Asks only that the check has been made, whatever its answer was, so it serves online
            // and offline scripts alike.
            if (u.value("internetChecked", false)) {
                auto net = Tolvek::TolvekWrapper::InternetAccessibility();
                if (!net || !net->IsInternetStatusChecked()) met = false;
            }
            if (met) break;
            // Looked at after the conditions, so one that comes true in the last round still
            // passes.
            if (std::chrono::steady_clock::now() > deadline) {
                error = "still not so after 20 s";
                return false;
            }
            Frames(1);
        }
    } else if (step.contains("dailyReady")) {
        if (auto* c = Other::ChangedConstants::Instance())
            c->SetIsDailyChallengeLevelReady(step["dailyReady"].get<bool>());
        Frames(2);
    } else if (step.contains("start")) {
        if (auto* g = session_->GameController()) g->StartLevel();
        Frames(2);
    } else if (step.contains("checkLayout")) {
        // No label clipped and no tappable under the minimum on anything shown now.
        std::vector<std::string> faults;
        for (Engine::Canvas* c : Engine::Canvas::Enabled(world)) {
            for (const Engine::Text* t : Engine::UiChecks::ClippedLabels(c->GetGameObject()))
                faults.push_back(WidgetPath(t->GetGameObject()) + " clips \"" + t->text + "\"");
            for (const Engine::Button* b : Engine::UiChecks::SmallTappables(c->GetGameObject()))
                faults.push_back(WidgetPath(b->GetGameObject()) + " is under the minimum target");
        }
        if (!faults.empty()) {
            // All the faults found are joined into one message, so a single run names every label
            // and button to look at.
            for (const auto& f : faults) error += (error.empty() ? "" : "; ") + f;
            return false;
        }
    } else if (step.contains("shot")) {
        // Without a callback the step passes and takes no picture, so the same script can run
        // where none are wanted.
        if (onShot) onShot(step["shot"].get<std::string>());
    } else if (step.contains("tap") || step.contains("press") || step.contains("release")) {
        // One branch serves three steps: press leaves out the lift, release leaves out the touch,
        // and tap does both at the same point.
        const std::string target = step.contains("tap")     ? step["tap"].get<std::string>()
                                   : step.contains("press") ? step["press"].get<std::string>()
                                                            : step["release"].get<std::string>();
        // The point is looked up before any input, so an unknown widget leaves the pointer alone.
        // A release uses its own target and not the one pressed earlier, so pressing one widget
        // and releasing on another is possible.
        const std::optional<glm::vec2> at = WidgetTapPoint(world, target, error);
        if (!at) return false;
        const glm::vec2 screen = *at;
        if (!step.contains("release")) world.GetInput().PushPointerDown(screen);
        // Separates the touch from the lift, so the two do not fall into the same frame.
        Frames(1);
        if (!step.contains("press")) world.GetInput().PushPointerUp(screen);
        Frames(2);
    } else if (step.contains("win") || step.contains("lose")) {
        if (!ForceOutcome(session_->Level(), step.contains("win"), error)) return false;
        Frames(3);
    } else if (step.contains("capture")) {
        // The human takes one building of another side's (the neutral's first), as a capture
        // in play would.
        auto* level = session_->Level();
        Game::Player::PlayerController* human = nullptr;
        if (level)
            for (auto* p : level->Players())
                if (!human && p->PlayerType() == Enums::PlayerType::Player) human = p;
        // Takes the first building not held by the human and trades it once for the first one held
        // by a neutral side; after that nothing replaces it. With AI, unowned, Neutral A and
        // Neutral B in that order, the choice is Neutral A. A building without an owner can be
        // taken but does not count as neutral.
        Game::Houses::Building* target = nullptr;
        if (human)
            for (auto* b : level->Buildings())
                if (b->OwnerPtr() != human &&
                    (!target ||
                     (b->OwnerPtr() && b->OwnerPtr()->PlayerType() == Enums::PlayerType::Neutral &&
                      !(target->OwnerPtr() &&
                        target->OwnerPtr()->PlayerType() == Enums::PlayerType::Neutral))))
                    target = b;
        // Also reached when there is no level or no human side, since the search then never
        // starts.
        if (!target) {
            error = "no building to capture";
            return false;
        }
        target->SetNewOwner(*human);
        Frames(2);
    } else if (step.contains("fill")) {
        auto* mock = TestAds();
        auto fill = Tolvek::AdsProviderMock::ParseFill(step["fill"].get<std::string>());
        // An empty parse result is treated as a wrong text; the message tells it apart from a
        // session without the test provider.
        if (!mock || fill.empty()) {
            error = mock ? "fill: expected fill, no_fill, fail or a comma list" : "no test ads";
            return false;
        }
        mock->SetFill(std::move(fill));
    } else if (step.contains("adsReady")) {
        // Which test ads are loaded: any of "banner", "interstitial", "rewarded".
        auto* mock = TestAds();
        if (!mock) {
            error = "no test ads";
            return false;
        }
        // Each listed kind adds its bit, so "banner" with "rewarded" sets both. An empty list
        // gives 0, and an unknown name adds nothing.
        int flags = 0;
        for (const auto& kind : step["adsReady"]) {
            const std::string k = kind.get<std::string>();
            flags |= k == "banner"         ? static_cast<int>(Tolvek::MockAds::Banner)
                     : k == "interstitial" ? static_cast<int>(Tolvek::MockAds::Interstitial)
                     : k == "rewarded"     ? static_cast<int>(Tolvek::MockAds::Rewarded)
                                           : 0;
        }
        mock->SetMockAdsReady(flags);
    } else if (step.contains("config")) {
        // Changes the configuration of the running game, unlike the script's top-level config,
        // which goes in before the session is created. Overrides that are not accepted fail the
        // step.
        auto config = Tolvek::TolvekWrapper::ConfigManager()
                          ? Tolvek::TolvekWrapper::ConfigManager()->GetConfig()
                          : nullptr;
        if (!config ||
            !Tolvek::ApplyGameConfigOverrides(*config, step["config"].dump(), origin_).accepted) {
            error = "config: not applied";
            return false;
        }
    } else if (step.contains("money")) {
        // Goes through the data provider, the same object the money expectation reads.
        auto& data = session_->App().Project().PlayerDataProvider();
        data.SetMoney(step["money"].get<int>());
    } else if (step.contains("closeAd")) {
        auto ads = Tolvek::TolvekWrapper::AdsManager();
        auto* mock = ads ? dynamic_cast<Tolvek::AdsProviderMock*>(ads->Provider()) : nullptr;
        if (!mock) {
            error = "no test ads";
            return false;
        }
        // Both kinds are told to close, so the script need not say which one is showing.
        mock->CloseInterstitial();
        mock->CloseRewarded();
        Frames(2);
    } else if (step.contains("expect")) {
        // Checks the present state and runs no frames, so a script that has to wait uses wait or
        // until first. Only the keys given are tested, and the first that does not hold ends the
        // step with its message.
        const json& e = step["expect"];
        if (e.contains("window")) {
            const std::string open = windows ? TypeName(windows->OpenedWindow()) : "";
            if (open != e["window"].get<std::string>()) {
                error = "open window is " + (open.empty() ? "none" : open);
                return false;
            }
        }
        // The whole list has to match in order and length, so an empty array expects no popups at
        // all.
        if (e.contains("popups")) {
            std::vector<std::string> open;
            if (windows)
                for (auto* p : windows->OpenedPopups()) open.push_back(TypeName(p));
            if (open != e["popups"].get<std::vector<std::string>>()) {
                error = "open popups are " + json(open).dump();
                return false;
            }
        }
        for (const char* key : {"visible", "hidden"})
            if (e.contains(key))
                for (const auto& p : e[key]) {
                    Engine::GameObject* w = FindWidget(world, p.get<std::string>(), error);
                    if (!w) return false;
                    // The comparison with "visible" turns the key into the wanted state, so one
                    // test serves both lists. Being active in the hierarchy means that a hidden
                    // parent makes the widget count as hidden.
                    if (w->ActiveInHierarchy() != (std::string(key) == "visible")) {
                        error = p.get<std::string>() + " is " +
                                (w->ActiveInHierarchy() ? "visible" : "hidden");
                        return false;
                    }
                }
        if (e.contains("text"))
            for (auto it = e["text"].begin(); it != e["text"].end(); ++it) {
                Engine::GameObject* w = FindWidget(world, it.key(), error);
                if (!w) return false;
                auto* t = w->GetComponent<Engine::Text>();
                // The text must match exactly. A widget without a Text fails as well and is
                // reported as reading an empty string.
                if (!t || t->text != it.value().get<std::string>()) {
                    error = it.key() + " reads \"" + (t ? t->text : "") + "\"";
                    return false;
                }
            }
        if (e.contains("timeScale")) {
            const float scale = world.GetTime().TimeScale();
            // The small tolerance absorbs rounding between the script's decimal and the float in
            // use: 0.50005 passes for 0.5, and 0.501 does not.
            if (std::abs(scale - e["timeScale"].get<float>()) > 1e-4f) {
                error = "time scale is " + std::to_string(scale);
                return false;
            }
        }
        if (e.contains("money") || e.contains("levelIndex") || e.contains("bombs")) {
            auto& data = session_->App().Project().PlayerDataProvider();
            for (const char* key : {"money", "levelIndex", "bombs"}) {
                if (!e.contains(key)) continue;
                const std::string k = key;
                // The last case takes whatever is neither money nor bombs, so a key added to the
                // list above needs its own case here.
                const int have = k == "money"   ? data.Money()
                                 : k == "bombs" ? data.AmountOfBombs()
                                                : data.LevelIndex();
                if (have != e[key].get<int>()) {
                    error = std::string(key) + " is " + std::to_string(have);
                    return false;
                }
            }
        }
        if (e.contains("stored")) {
            // Only the fields the script lists are compared, each by JSON equality, so {"Money":
            // 5} accepts a record with other fields in it but not one that holds the string "5".
            const json stored = StoredPlayerData(*session_);
            for (auto it = e["stored"].begin(); it != e["stored"].end(); ++it)
                if (!stored.is_object() || !stored.contains(it.key()) ||
                    stored[it.key()] != it.value()) {
                    error =
                        "stored " + it.key() + " is " +
                        (stored.is_object() && stored.contains(it.key()) ? stored[it.key()].dump()
                                                                         : std::string("absent"));
                    return false;
                }
        }
        if (e.contains("popup")) {
            const auto popups =
                windows ? windows->OpenedPopups() : std::vector<UI::WindowBaseController*>{};
            // Ends on the last popup in the list that is not already closing, so one on its way
            // out is passed over here while the popups key still lists it. Without windows the
            // list is empty, and the pointer is not used.
            std::string top = "none";
            for (auto* p : popups)
                if (!windows->IsPopupClosing(*p)) top = TypeName(p);
            if (top != e["popup"].get<std::string>()) {
                error = "top popup is " + top;
                return false;
            }
        }
        // The flag is raised by the quit callback given to the session and stays up, so a quit in
        // any earlier step still shows.
        if (e.contains("quit") && *quitRequested_ != e["quit"].get<bool>()) {
            error = *quitRequested_ ? "the game quit" : "the game did not quit";
            return false;
        }
        if (e.contains("lastDate")) {
            auto* c = Other::ChangedConstants::Instance();
            const std::string stored = c ? c->LastDate() : "";
            if (stored != e["lastDate"].get<std::string>()) {
                error = "LastDate is \"" + stored + "\"";
                return false;
            }
        }
        if (e.contains("music")) {
            auto* sounds = TolvekSound::SoundsManager::instant();
            auto* device =
                sounds ? dynamic_cast<Engine::RecordingAudioDevice*>(sounds->Device()) : nullptr;
            // The playing state is read from the recording device only; with any other device, or
            // no sound manager, the step fails instead of guessing.
            if (!device) {
                error = "no recording sound device";
                return false;
            }
            if (device->IsMusicPlaying() != e["music"].get<bool>()) {
                error = std::string("the music is ") +
                        (device->IsMusicPlaying() ? "playing" : "not playing");
                return false;
            }
        }
        if (e.contains("dailyReady")) {
            auto* c = Other::ChangedConstants::Instance();
            // Without the constants object the challenge counts as not ready, so an expectation of
            // false passes.
            const bool ready = c && c->IsDailyChallengeLevelReady();
            if (ready != e["dailyReady"].get<bool>()) {
                error = std::string("the daily challenge is ") + (ready ? "ready" : "not ready");
                return false;
            }
        }
        if (e.contains("levelState")) {
            auto* level = session_->Level();
            // States are compared by number, and -1 stands for no level, so a script can also
            // expect that none is loaded.
            const int state = level ? static_cast<int>(level->State().Value()) : -1;
            if (state != e["levelState"].get<int>()) {
                error = "level state is " + std::to_string(state);
                return false;
            }
        }
    } else {
        // Reached when no known key is in the step, so a misspelt action fails the script and is
        // not skipped.
        error = "unknown step";
        return false;
    }
    (void)out;
    return true;
}

// Prints the tree of every enabled canvas, one object a line and two spaces deeper for each level.
// Hidden objects are printed too and marked, which helps in finding the names a script can use for
// its widgets. A button named Play at depth 1 that holds its own text GO reads: Play [button]
// "GO", after two spaces.
void UiScript::Dump(std::ostream& out) const {
    Engine::World& world = session_->World();
    // Held in a std::function because the walk calls itself for the children and so needs a name
    // it can capture.
    std::function<void(const Engine::GameObject&, int)> walk = [&](const Engine::GameObject& o,
                                                                   int depth) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.Name()
            << (o.ActiveInHierarchy() ? "" : " (hidden)")
            << (o.GetComponent<Engine::Button>() ? " [button]" : "");
        if (auto* t = o.GetComponent<Engine::Text>()) out << " \"" << t->text << "\"";
        out << "\n";
        for (std::size_t i = 0; i < o.ChildCount(); ++i) walk(o.Child(i), depth + 1);
    };
    for (Engine::Canvas* c : Engine::Canvas::Enabled(world)) walk(c->GetGameObject(), 0);
}

}  // namespace Scenario
