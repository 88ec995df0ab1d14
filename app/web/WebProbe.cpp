/*
 * Builds a JSON snapshot of the running game for a caller outside it. DescribeGame reads the
 * window, the world, the project data and the loop's counters, lets small helpers build the nested
 * parts, and returns the whole as one text. Two coordinate spaces meet here: the game's screen
 * points start at the viewport's bottom left, while the positions reported are framebuffer pixels
 * from the top left. Whole sections with nothing behind them, such as the level or the audio,
 * appear as null instead of being dropped.
 */
#include "app/web/WebProbe.h"

#include <functional>
#include <memory>
#include <optional>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/probe/ProbeWalk.h"
#include "core/GameApp.h"
#include "core/installers/GameSceneInstaller.h"
#include "core/installers/ProjectInstaller.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "engine/prefs/WebPreferencesStorage.h"
#include "engine/render/Camera.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/GameController.h"
#include "game/houses/Building.h"
#include "game/houses/SelectableBuilding.h"
#include "game/levels/LevelController.h"
#include "game/levels/PlayerDataProvider.h"
#include "game/player/PlayerController.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/WayBase.h"
#include "services/TolvekWrapper.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsProviderMock.h"

namespace App {
namespace {

// The em size of a level label on the reference canvas, as the label view draws it.
constexpr float kLabelSize = 54.0f;

// There is no default case, so a compiler that checks enum switches can point out a state added
// later. Paused breaks out to share the final return, which also covers a value outside the
// enumerators.
const char* StateName(Enums::LevelState s) {
    switch (s) {
        case Enums::LevelState::Loaded:
            return "Loaded";
        case Enums::LevelState::Started:
            return "Started";
        case Enums::LevelState::Win:
            return "Win";
        case Enums::LevelState::Lose:
            return "Lose";
        case Enums::LevelState::Paused:
            break;
    }
    return "Paused";
}

// Covers the copy in memory only. StoredProgress returns whatever object was saved, so a key added
// here does not appear there by itself.
nlohmann::json Progress(const Game::Player::PlayerData& d) {
    return {{"LevelIndex", d.LevelIndex},
            {"DailyLevelIndex", d.DailyLevelIndex},
            {"Money", d.Money},
            {"AmountOfBombs", d.AmountOfBombs}};
}

// What a reload would find: the store read afresh, not the game's copy in memory. Read through
// a copy, so a damaged text is only reported, never set aside behind the game's back.
nlohmann::json StoredProgress() {
    std::optional<std::string> text = Engine::WebPreferencesStorage().Read();
    // Null stands both for no stored text and for a store without the PlayerData key; damaged JSON
    // gives the string "unreadable" instead.
    if (!text) return nullptr;
    Engine::Preferences stored(std::make_unique<Engine::MemoryPreferencesStorage>(*text));
    if (!stored.HasKey("PlayerData")) return nullptr;
    // The preference's value is itself JSON text. Passing false turns parse exceptions off, so bad
    // text comes back as a discarded value, which must be caught before it reaches dump().
    nlohmann::json j = nlohmann::json::parse(stored.GetString("PlayerData"), nullptr, false);
    return j.is_discarded() ? nlohmann::json("unreadable") : j;
}

// "View/…/widget", leaving out the layout's wrappers, as the UI scripts name widgets.
std::string WidgetPath(const Engine::GameObject& o) {
    std::string path = o.Name();
    // Only ancestors are filtered; the object's own name is kept whatever it is. A widget "Play"
    // under "safe" under "viewContent" under "Menu" gives "Menu/Play".
    for (const Engine::GameObject* p = o.Parent(); p; p = p->Parent())
        if (p->Name() != "viewContent" && p->Name() != "safe") path = p->Name() + "/" + path;
    return path;
}

// Every shown, interactable button: its hit-area centre and whether a tap there reaches it.
nlohmann::json Buttons(Engine::World& world, const std::function<nlohmann::json(glm::vec2)>& at) {
    // Starts as an explicit array so that a world without buttons yields [] and not null.
    nlohmann::json out = nlohmann::json::array();
    // A std::function and not auto, because the lambda calls itself by name.
    std::function<void(Engine::GameObject&, Engine::Canvas&)> walk = [&](Engine::GameObject& o,
                                                                         Engine::Canvas& canvas) {
        // Leaves the whole subtree out. A button that is not interactable is merely unlisted, and
        // its children are still visited.
        if (!o.ActiveInHierarchy()) return;
        if (auto* b = o.GetComponent<Engine::Button>(); b && b->IsInteractable()) {
            // Canvas units per screen pixel, used to invert the mapping; this holds while the
            // mapping is a plain scale without offset. If (1, 1) maps to (2, 2), a centre at (300,
            // 200) lies at screen (150, 100).
            const glm::vec2 unit = canvas.ScreenToCanvas(glm::vec2(1.0f));
            const glm::vec2 screen = b->HitRect().Center() / unit;
            bool reached = false;
            Engine::Graphic* hit = Engine::Canvas::RaycastAll(world, screen);
            // The hit may be a label or icon inside the button, so climb from it towards the root
            // looking for this object. Nothing hit, or a graphic outside the button on top, leaves
            // reached false.
            for (const Engine::GameObject* h = hit ? &hit->GetGameObject() : nullptr; h;
                 h = h->Parent())
                reached = reached || h == &o;
            out.push_back({{"path", WidgetPath(o)}, {"at", at(screen)}, {"tappable", reached}});
        }
        for (std::size_t i = 0; i < o.ChildCount(); ++i) walk(o.Child(i), canvas);
    };
    for (Engine::Canvas* c : Engine::Canvas::Enabled(world)) walk(c->GetGameObject(), *c);
    return out;
}

// The test ad on screen, if any, and whether the rewarded one has been watched long enough.
nlohmann::json TestAd() {
    auto ads = Tolvek::TolvekWrapper::AdsManager();
    auto* mock = ads ? dynamic_cast<Tolvek::AdsProviderMock*>(ads->Provider()) : nullptr;
    // Null means the provider is not the test one; an empty "shown" means it is, but no ad is up.
    if (!mock) return nullptr;
    const char* shown = mock->Interstitial().isActive ? "interstitial"
                        : mock->Rewarded().isActive   ? "rewarded"
                                                      : "";
    return {{"shown", shown}, {"earned", mock->IsRewardedShown()}};
}

}  // namespace

std::string DescribeGame(Core::GameApp& app, const Engine::GlfwWindow& window,
                         const WebFrameCounters& counters, const WebAudioState& audio) {
    Engine::World& world = app.World();
    const Engine::Input& input = world.GetInput();
    const glm::ivec2 fb = window.FramebufferSize();
    const Engine::Viewport viewport = window.GameViewport();

    nlohmann::json out;
    out["frames"] = counters.frames;
    out["steps"] = counters.steps;
    out["drawn"] = counters.drawn;
    out["restores"] = counters.restores;
    out["contextLost"] = counters.contextLost;
    out["paused"] = input.IsPaused();
    out["focused"] = input.HasFocus();
    out["realTime"] = world.GetTime().RealTime();
    out["gameTime"] = world.GetTime().GameTime();
    out["framebuffer"] = {fb.x, fb.y};
    out["progress"] = Progress(app.Project().PlayerDataProvider().Data());
    out["stored"] = StoredProgress();
    out["audio"] = nullptr;
    if (audio.present)
        out["audio"] = {{"running", audio.running},
                        {"musicPending", audio.musicPending},
                        {"musicPlaying", audio.musicPlaying}};

    Game::Levels::LevelController* level =
        app.GameScene() ? app.GameScene()->GameController().CurrentLevel() : nullptr;
    out["level"] = nullptr;
    if (level)
        out["level"] = {{"index", level->LevelIndex()},
                        {"number", app.GameScene()->GameController().GetCurrentLevelNumber()},
                        {"state", StateName(level->State().Value())}};

    Engine::Camera* camera = Engine::Camera::Main(world);
    // Input's screen (bottom-left origin, inside the letterbox) to buffer pixels from the top.
    auto project = [&](const glm::vec3& p) {
        // Without a main camera each aim is null. Both returns are spelled as json because a
        // lambda's return types must agree.
        if (!camera) return nlohmann::json(nullptr);
        glm::vec3 s = camera->WorldToScreenPoint(p);
        // With a buffer 600 high and the viewport at (100, 0), screen point (50, 200) becomes
        // (150, 400).
        return nlohmann::json::array(
            {static_cast<float>(viewport.x) + s.x,
             static_cast<float>(fb.y) - (static_cast<float>(viewport.y) + s.y)});
    };
    const float ppu = Engine::CanvasScale(viewport.width, viewport.height);
    nlohmann::json buildings = nlohmann::json::array();
    nlohmann::json ways = nlohmann::json::array();
    int warriors = 0;
    ForEachActive(world, [&](Engine::GameObject& o) {
        if (auto* b = o.GetComponent<Game::Houses::Building>()) {
            // The pointer's ray has to hit the select collider, so that is where to press.
            Engine::Collider* select = b->SelectCollider();
            const glm::vec3 aim = select ? select->GetGameObject().GetTransform().Position()
                                         : b->GetTransform().Position();
            nlohmann::json j = {{"name", o.Name()},
                                {"owner", OwnerKind(b->OwnerPtr())},
                                {"level", b->HouseLevelText().Value()},
                                {"aim", project(aim)}};
            // "freeWays" is present only for selectable buildings, and "label" only when the level
            // text is not empty, so readers must allow for either missing.
            if (auto* s = dynamic_cast<Game::Houses::SelectableBuilding*>(b))
                j["freeWays"] = s->FreeWaysCount().Value();
            // The label's baseline centre and em size, where its text is drawn.
            if (!b->HouseLevelText().Value().empty()) {
                // Canvas units to viewport pixels: at a scale of 0.5, (200, 100) becomes (100, 50)
                // and the em size 54 becomes 27.
                const glm::vec2 p = b->UiPosition() * ppu;
                j["label"] = {static_cast<float>(viewport.x) + p.x,
                              static_cast<float>(fb.y) - (static_cast<float>(viewport.y) + p.y),
                              kLabelSize * ppu};
            }
            buildings.push_back(std::move(j));
        }
        // A way component whose IsExist is false is skipped; a way missing an end is still listed,
        // with null for that end.
        if (auto* w = o.GetComponent<Game::Ways::WayBase>(); w && w->IsExist()) {
            auto name = [](const Game::Houses::Building* h) {
                return h ? nlohmann::json(h->GetGameObject().Name()) : nlohmann::json(nullptr);
            };
            ways.push_back({{"from", name(w->House1())}, {"to", name(w->House2())}});
        }
        if (o.GetComponent<Game::Warriors::WarriorBase>()) ++warriors;
    });
    out["testAd"] = TestAd();
    out["buildings"] = std::move(buildings);
    // These points are already on screen, so they need only the offset and flip, no camera.
    out["buttons"] = Buttons(world, [&](glm::vec2 s) {
        return nlohmann::json::array(
            {static_cast<float>(viewport.x) + s.x,
             static_cast<float>(fb.y) - (static_cast<float>(viewport.y) + s.y)});
    });
    out["ways"] = std::move(ways);
    out["warriors"] = warriors;
    // By default dump() throws on strings that are not valid UTF-8, so object names and label
    // texts must be.
    return out.dump();
}

}  // namespace App
