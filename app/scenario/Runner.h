#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/reactive/Disposable.h"

namespace Engine {
class SoundLog;
class World;
}  // namespace Engine
namespace Core {
class GameSession;
}
namespace Game {
class GameController;
class IOwner;
}  // namespace Game
namespace Game::Houses {
class Building;
}
namespace Game::Player {
class PlayerController;
}
namespace Game::Levels {
class LevelController;
}

namespace Scenario {

// Everything that decides how a run starts; a replay stores exactly this.
struct Setup {
    // A level id served from "Levels/<id>", or, when mapFile is set, the name the file's map
    // plays under.
    std::string map;
    std::filesystem::path mapFile;
    std::uint64_t seed = 1;
    double frameTime = 1.0 / 60.0;
    float timeScale = 1.0f;
    // A JSON object of remote-configuration keys; empty for none.
    std::string configOverrides;
    // Start the level (as the main screen's start button does) before the first frame.
    bool start = true;
    // Stored integer settings ("Music", "Sounds", "Vibration") before the game starts.
    std::vector<std::pair<std::string, int>> settings;
    // The windows, HUD and popups over the map, so taps can reach the level screen's buttons.
    bool screens = false;
    // The player's stored coins and bombs at the start.
    int money = 0;
    int bombs = 0;
};

// One raw input event, as pushed before the frame of that number is stepped.
struct InputEvent {
    enum class Type { Down, Move, Up, Start, TimeScale };
    std::uint64_t frame = 0;
    Type type = Type::Move;
    glm::vec2 position{0.0f};
    // TimeScale: the engine's new time scale.
    float scale = 1.0f;
};

const char* Name(InputEvent::Type type);
std::optional<InputEvent::Type> ParseInputEventType(const std::string& name);

// The whole game on a headless world with stand-alone services, a memory store and a fixed
// frame time, set up on one map. Gestures go through the engine's pointer input only, so
// whatever acts on them is the game's own input path; every event pushed is logged with its
// frame so the run can be replayed.
class Runner {
public:
    Runner(Setup setup, std::filesystem::path assets);
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    ~Runner();

    // Builds the game and steps it until the map is loaded (and started when asked); false
    // with error set when it cannot.
    bool Open(std::string& error);

    // Frames stepped since Open; the next frame to run has this number.
    std::uint64_t Frame() const { return frame_; }
    const Setup& GetSetup() const { return setup_; }
    void StepFrame();
    void StepFrames(std::uint64_t frames);
    // Runs after every frame stepped (the replay recorder takes its hashes there).
    void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    // Frames needed for at least seconds of real time.
    std::uint64_t FramesFor(double seconds) const;

    // Pointer events in screen pixels, applied at the next frame.
    void Push(InputEvent::Type type, glm::vec2 screen = glm::vec2(0.0f));
    // Sets the engine's time scale from the next frame on (logged like an input event).
    void PushTimeScale(float scale);
    // Replays a logged event; its frame must be the current one.
    void Apply(const InputEvent& event);
    const std::vector<InputEvent>& Events() const { return events_; }
    // The last pointer position pushed.
    glm::vec2 PointerPosition() const { return pointer_; }

    // Where the main camera shows a world point; nullopt without a camera or behind it.
    std::optional<glm::vec2> ScreenPoint(const glm::vec3& world) const;
    // The point a finger aims at to touch the building: its select collider's centre.
    glm::vec3 AimPoint(const Game::Houses::Building& building) const;

    Engine::World& World() const;
    // What the recording sound backend saw; after Open.
    const Engine::SoundLog& SoundLog() const;
    // Mirrors the sound log to a file; before Open.
    void SetSoundLogFile(std::string path) { soundLogFile_ = std::move(path); }
    // No sound output at all; before Open.
    void SetSilent(bool silent) { silent_ = silent; }
    // The windows, HUD and popups over the map; before Open.
    void SetScreens(bool screens) { screens_ = screens; }
    // After Open.
    Core::GameSession& Session() const { return *session_; }
    Game::GameController* GameController() const;
    Game::Levels::LevelController* Level() const;
    // By the id the map gives it; nullptr when the map has none such.
    Game::Houses::Building* FindBuilding(const std::string& id) const;
    Game::Player::PlayerController* FindPlayer(const std::string& id) const;
    // Warriors on the map that still walk, of the player with that id.
    int LivingWarriors(const std::string& playerId) const;
    // Times the mine or wall of that map id reported its end since Open; nullopt when the map
    // has none such.
    std::optional<int> ItemEndings(const std::string& id) const;
    // Times the level of the building of that map id went up since Open (every change counts,
    // also one undone within a frame); nullopt when the map has none such.
    std::optional<int> LevelRises(const std::string& id) const;

    // The state hash of the current frame (see StateHash.h).
    std::uint64_t Hash() const;

private:
    // Counts every mine's and wall's report of its end.
    void WatchItems();
    void WatchLevels();

    std::string soundLogFile_;
    bool silent_ = false;
    bool screens_ = false;

    Setup setup_;
    std::filesystem::path assets_;
    std::unique_ptr<Core::GameSession> session_;
    std::uint64_t frame_ = 0;
    std::vector<InputEvent> events_;
    std::function<void()> frameHook_;
    glm::vec2 pointer_{0.0f};
    std::vector<std::pair<std::string, std::shared_ptr<int>>> itemEndings_;
    std::vector<std::pair<std::string, std::shared_ptr<int>>> levelRises_;
    Engine::CompositeDisposable itemWatches_;
};

// The id a map gives a building or a side ("" when it gives none).
std::string AuthoredId(const Game::Houses::Building& building);
std::string AuthoredId(const Game::IOwner& player);

}  // namespace Scenario
