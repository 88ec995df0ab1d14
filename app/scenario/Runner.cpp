/*
 * Builds a game session for one map from a Setup, steps it by a fixed frame time and feeds it
 * input that is logged by frame number. Open has to succeed first: it checks the setup, creates
 * session_, runs frames until the level is there and sets frame_ back to 0. From then on Push and
 * PushTimeScale go through Apply, which acts at once and appends to events_, while StepFrame moves
 * the game on and calls the hook. The counters read by ItemEndings and LevelRises are shared with
 * signal subscriptions made inside Open.
 */
#include "app/scenario/Runner.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/scenario/StateHash.h"
#include "core/GameApp.h"
#include "core/GameSession.h"
#include "core/installers/ProjectInstaller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "game/GameController.h"
#include "game/houses/Building.h"
#include "game/houses/DestroyedWallItem.h"
#include "game/houses/MineItem.h"
#include "game/levels/AuthoredComponents.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelView.h"
#include "game/levels/LevelsContainer.h"
#include "game/levels/MapBehaviours.h"
#include "game/player/PlayerController.h"
#include "game/warriors/WarriorBase.h"
#include "services/TolvekWrapper.h"
#include "services/config/ConfigManager.h"
#include "services/config/GameConfigOverrides.h"

namespace Scenario {
namespace {

// Start-up takes a handful of frames; this many means it is stuck.
constexpr int kMaxStartUpFrames = 600;

// An empty file also ends as "cannot read", because streaming a buffer that yields no characters
// sets the fail bit on text. The false passed to parse turns exceptions off, so bad syntax comes
// back as a discarded value.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        error = file.string() + " is not JSON";
        return std::nullopt;
    }
    return document;
}

}  // namespace

const char* Name(InputEvent::Type type) {
    switch (type) {
        case InputEvent::Type::Down:
            return "down";
        case InputEvent::Type::Move:
            return "move";
        case InputEvent::Type::Up:
            return "up";
        case InputEvent::Type::Start:
            return "start";
        case InputEvent::Type::TimeScale:
            return "timeScale";
    }
    return "?";
}

// Compares against Name, so the spelling lives in one place. A new event type has to be added to
// this list as well as to the switch.
std::optional<InputEvent::Type> ParseInputEventType(const std::string& name) {
    for (auto type : {InputEvent::Type::Down, InputEvent::Type::Move, InputEvent::Type::Up,
                      InputEvent::Type::Start, InputEvent::Type::TimeScale})
        if (name == Name(type)) return type;
    return std::nullopt;
}

std::string AuthoredId(const Game::Houses::Building& building) {
    const auto* authored = building.GetComponent<Game::Levels::AuthoredBuilding>();
    return authored ? authored->data.id : std::string();
}

std::string AuthoredId(const Game::IOwner& player) {
    const auto* authored = player.GetComponent<Game::Levels::AuthoredPlayer>();
    return authored ? authored->data.id : std::string();
}

Runner::Runner(Setup setup, std::filesystem::path assets)
    : setup_(std::move(setup)), assets_(std::move(assets)) {}

// Defined here because the header only forward-declares GameSession, and the unique_ptr needs the
// full type to delete it.
Runner::~Runner() = default;

// Cheap checks come first, so a bad setup fails before a session is built. Once session_ exists a
// further call is refused, even if the first one failed later on; a new try needs a new Runner.
bool Runner::Open(std::string& error) {
    if (session_) {
        error = "the run is open already";
        return false;
    }
    // Written as a negated comparison so that NaN fails too; infinity is caught by the second
    // test.
    if (!(setup_.frameTime > 0.0) || !std::isfinite(setup_.frameTime)) {
        error = "the frame time must be a positive number of seconds";
        return false;
    }
    if (setup_.map.empty()) {
        error = "no map was given";
        return false;
    }
    std::optional<nlohmann::json> mapDocument;
    if (!setup_.mapFile.empty()) {
        mapDocument = ReadJson(setup_.mapFile, error);
        if (!mapDocument) return false;
        // The parse result is dropped: this pass only finds errors early, and the first problem is
        // reported with the file name. The session gets the raw JSON further down.
        std::vector<Game::Levels::MapError> problems;
        if (!Game::Levels::ParseLevelMap(*mapDocument, problems)) {
            error = setup_.mapFile.string() + ": " +
                    (problems.empty() ? std::string("not a level map")
                                      : problems.front().path + ": " + problems.front().message);
            return false;
        }
    }
    error = Core::GameSession::CheckConfigOverrides(setup_.configOverrides);
    if (!error.empty()) return false;

    Core::GameSessionOptions options;
    options.assetsRoot = assets_;
    // The progress points at the second of two entries for the map, so the game waits on the
    // loaded level instead of starting a first-ever level by itself.
    options.progress = Game::Player::PlayerData{
        .LevelIndex = 1, .Money = setup_.money, .AmountOfBombs = setup_.bombs};
    options.seed = setup_.seed;
    options.configOverrides = setup_.configOverrides;
    options.levels = {setup_.map, setup_.map};
    options.settings = setup_.settings;
    // The sound log file, the silent flag and the screens flag are read only here, so setting them
    // after Open changes nothing.
    options.sound.logFile = soundLogFile_;
    options.screens = screens_ || setup_.screens;
    if (silent_) {
        options.sound.device = std::make_unique<Engine::NullAudioDevice>();
        options.sound.haptics = std::make_unique<Engine::NullHaptics>();
    }
    session_ = std::make_unique<Core::GameSession>(std::move(options));

    if (mapDocument) {
        // A one-off map: served under its own name like any stored map, checked above.
        session_->ServeMap(setup_.map, *mapDocument, setup_.mapFile.string());
    } else if (!session_->Resources().Exists(Game::Levels::LevelsContainer::DEFAULT_PATH +
                                             setup_.map)) {
        error = "no level map \"" + setup_.map + "\" under " + (assets_ / "Levels").string();
        return false;
    }

    session_->Start();
    // Stops as soon as a level exists or the frame limit is used up. The test after the loop
    // covers both a level that never came and one with another name.
    for (int i = 0; i <= kMaxStartUpFrames && !Level(); ++i) session_->Step(setup_.frameTime);
    Game::Levels::LevelController* level = Level();
    if (!level || level->GetLevelName() != setup_.map) {
        error = "the game did not load the map \"" + setup_.map + "\"";
        return false;
    }
    // Set only once the level is there, so the loading frames above do not run under the setup's
    // time scale.
    World().GetTime().SetTimeScale(setup_.timeScale);
    // Both watches are subscribed before the next step, so changes made in the components' first
    // frame are counted already.
    WatchItems();
    WatchLevels();
    // The map's components start on the frame after it appears.
    session_->Step(setup_.frameTime);
    if (setup_.start) {
        GameController()->StartLevel();
        // The players see the new state at the end of a frame; a press before it is ignored.
        session_->Step(setup_.frameTime);
    }
    // The start-up steps went through session_ directly, so neither the counter nor the hook saw
    // them. Frame 0 is the first frame a caller steps, and logged events count from there.
    frame_ = 0;
    return true;
}

// The counter moves before the hook runs, so the hook sees the number of frames finished: 1 after
// the first step.
void Runner::StepFrame() {
    session_->Step(setup_.frameTime);
    ++frame_;
    if (frameHook_) frameHook_();
}

void Runner::StepFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) StepFrame();
}

// Rounds up: 0.02 s at 1/60 s a frame is 1.2 frames and gives 2. Zero, negative and NaN seconds
// give 0.
std::uint64_t Runner::FramesFor(double seconds) const {
    if (!(seconds > 0.0)) return 0;
    // A hair under a whole frame still counts as that frame, so 1 s at 60 fps is 60 frames.
    return static_cast<std::uint64_t>(std::ceil(seconds / setup_.frameTime - 1e-6));
}

void Runner::Push(InputEvent::Type type, glm::vec2 screen) {
    InputEvent event;
    event.frame = frame_;
    event.type = type;
    // A start has no place on the screen, so its logged position is always zero whatever the
    // caller passed.
    event.position = type == InputEvent::Type::Start ? glm::vec2(0.0f) : screen;
    Apply(event);
}

void Runner::PushTimeScale(float scale) {
    InputEvent event;
    event.frame = frame_;
    event.type = InputEvent::Type::TimeScale;
    event.scale = scale;
    Apply(event);
}

// The single way into the log, for fresh and replayed events alike. The logged copy takes the
// current frame_ instead of the event's own number, so a replayed run logs when the event was
// really applied.
void Runner::Apply(const InputEvent& event) {
    Engine::Input& input = World().GetInput();
    switch (event.type) {
        case InputEvent::Type::Down:
            input.PushPointerDown(event.position);
            break;
        case InputEvent::Type::Move:
            input.PushPointerMove(event.position);
            break;
        case InputEvent::Type::Up:
            input.PushPointerUp(event.position);
            break;
        case InputEvent::Type::Start:
            if (auto* controller = GameController()) controller->StartLevel();
            break;
        case InputEvent::Type::TimeScale:
            World().GetTime().SetTimeScale(event.scale);
            break;
    }
    // Start and TimeScale carry no pointer position, so they must not move the remembered one.
    if (event.type != InputEvent::Type::Start && event.type != InputEvent::Type::TimeScale)
        pointer_ = event.position;
    InputEvent logged = event;
    logged.frame = frame_;
    events_.push_back(logged);
}

std::optional<glm::vec2> Runner::ScreenPoint(const glm::vec3& world) const {
    const Engine::Camera* camera = Engine::Camera::Main(World());
    if (!camera) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // The negated test rejects a depth of zero, a negative one and NaN alike.
    if (!(screen.z > 0.0f) || !std::isfinite(screen.x) || !std::isfinite(screen.y))
        return std::nullopt;
    return glm::vec2(screen.x, screen.y);
}

// The collider's centre is in its local space and has to be transformed to the world. A building
// without a select collider falls back to its own position.
glm::vec3 Runner::AimPoint(const Game::Houses::Building& building) const {
    if (const Engine::Collider* collider = building.SelectCollider())
        return collider->GetTransform().TransformPoint(collider->Center());
    return building.GetTransform().Position();
}

// Dereferences session_ without a test, so it may be called only after Open has created it.
// GameController and Level return nullptr before that instead.
Engine::World& Runner::World() const {
    return session_->World();
}

Game::GameController* Runner::GameController() const {
    return session_ ? session_->GameController() : nullptr;
}

Game::Levels::LevelController* Runner::Level() const {
    return session_ ? session_->Level() : nullptr;
}

// Returns the first match. Buildings without authored data have the id "", so an empty id finds
// the first of those.
Game::Houses::Building* Runner::FindBuilding(const std::string& id) const {
    if (auto* level = Level())
        for (auto* building : level->Buildings())
            if (building && AuthoredId(*building) == id) return building;
    return nullptr;
}

Game::Player::PlayerController* Runner::FindPlayer(const std::string& id) const {
    if (auto* level = Level())
        for (auto* player : level->Players())
            if (player && AuthoredId(*player) == id) return player;
    return nullptr;
}

int Runner::LivingWarriors(const std::string& playerId) const {
    int count = 0;
    for (const LivingWarrior& warrior : CollectWarriors(World()))
        if (warrior.ownerId == playerId) ++count;
    return count;
}

// Each counter is held by a shared_ptr that both the list and the subscription own, so growing the
// vector cannot leave the callback with a dangling pointer. Items are listed under their object
// name, and ItemEndings returns the first entry of a name.
void Runner::WatchItems() {
    const Game::Levels::LevelView* view = Level() ? Level()->View() : nullptr;
    if (!view) return;
    auto watch = [this](const Engine::GameObject& item, auto signal) {
        auto count = std::make_shared<int>(0);
        itemEndings_.emplace_back(item.Name(), count);
        itemWatches_.Add(signal.Subscribe([count](Engine::Unit) { ++*count; }));
    };
    Engine::GameObject& root = view->GetGameObject();
    for (auto* mine : root.GetComponentsInChildren<Game::Houses::MineItem>(true))
        watch(mine->GetGameObject(), mine->MineDestroyed());
    for (auto* wall : root.GetComponentsInChildren<Game::Houses::DestroyedWallItem>(true))
        watch(wall->GetGameObject(), wall->WallDestroyed());
}

void Runner::WatchLevels() {
    if (!Level()) return;
    for (auto* building : Level()->Buildings()) {
        if (!building) continue;
        auto rises = std::make_shared<int>(0);
        // The last level seen is kept next to the count because the signal delivers only the new
        // value. Levels 1, 2, 1, 2 give two rises; the fall in between only updates last.
        auto last = std::make_shared<int>(building->HouseLevel().Value());
        levelRises_.emplace_back(AuthoredId(*building), rises);
        itemWatches_.Add(building->HouseLevel().SubscribeChanges([rises, last](int level) {
            if (level > *last) ++*rises;
            *last = level;
        }));
    }
}

std::optional<int> Runner::LevelRises(const std::string& id) const {
    for (const auto& [name, count] : levelRises_)
        if (name == id) return *count;
    return std::nullopt;
}

std::optional<int> Runner::ItemEndings(const std::string& id) const {
    for (const auto& [name, count] : itemEndings_)
        if (name == id) return *count;
    return std::nullopt;
}

std::uint64_t Runner::Hash() const {
    return HashState(World(), Level());
}

}  // namespace Scenario

namespace Scenario {

// Reaches through session_, so like World it needs Open to have created the session.
const Engine::SoundLog& Runner::SoundLog() const {
    return session_->App().Project().Sound().Log();
}

}  // namespace Scenario
