/*
 * Gives the player a text line and a tap action for the current level's state. Update and Draw
 * each look the level up afresh and switch on the same three states, so a state added to one needs
 * its counterpart in the other. With no game scene or no level, both return at once. The only
 * state kept here is whether a tap has dismissed the start notice.
 */
#include "core/StandInScreens.h"

#include "core/GameApp.h"
#include "core/installers/GameSceneInstaller.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Viewport.h"
#include "game/GameController.h"
#include "game/levels/LevelController.h"

namespace Core {
namespace {

// Null both before the game scene exists and while the controller has no level, so callers may use
// GameScene() unchecked once this returns non-null.
Game::Levels::LevelController* Level(Core::GameApp& app) {
    auto* scene = app.GameScene();
    return scene ? scene->GameController().CurrentLevel() : nullptr;
}

}  // namespace

StandInScreens::StandInScreens(Core::GameApp& app) : app_(app) {}

void StandInScreens::Update() {
    Game::Levels::LevelController* level = Level(app_);
    if (!level || !app_.World().GetInput().GetPointerDown()) return;
    // Set in whatever state the level is, so a tap in mid-play dismisses the notice too. A tap
    // with no level has already returned above and does not count.
    noticeSeen_ = true;
    Game::GameController& game = app_.GameScene()->GameController();
    switch (level->State().Value()) {
        case Enums::LevelState::Loaded:
            game.StartLevel();
            break;
        case Enums::LevelState::Win:
            game.LoadNextLevel();
            break;
        case Enums::LevelState::Lose:
            game.RestartAndPlay();
            break;
        default:
            break;
    }
}

void StandInScreens::Draw(Engine::RenderFrame& frame) const {
    Game::Levels::LevelController* level = Level(app_);
    if (!level) return;
    // Stays null in the other states, where the level number and notice are still drawn but the
    // band and prompt are skipped.
    const char* line = nullptr;
    switch (level->State().Value()) {
        case Enums::LevelState::Loaded:
            line = "Tap to play";
            break;
        case Enums::LevelState::Win:
            line = "Victory! Tap for the next level";
            break;
        case Enums::LevelState::Lose:
            line = "Defeat. Tap to try again";
            break;
        default:
            break;
    }
    const glm::vec4 outline(0.05f, 0.05f, 0.08f, 0.9f);
    frame.AddUiText(
        {"Level " + std::to_string(app_.GameScene()->GameController().GetCurrentLevelNumber()),
         {Engine::kCanvasWidth * 0.5f, Engine::kCanvasHeight - 120.0f},
         64.0f,
         glm::vec4(1.0f),
         Engine::TextAlign::Center,
         outline});
    if (const std::string notice = app_.Preferences().StartNotice();
        !notice.empty() && !noticeSeen_)
        frame.AddUiText({notice,
                         {Engine::kCanvasWidth * 0.5f, Engine::kCanvasHeight - 200.0f},
                         36.0f,
                         glm::vec4(1.0f, 0.85f, 0.4f, 1.0f),
                         Engine::TextAlign::Center,
                         outline});
    if (!line) return;
    frame.AddUiRect(
        {{0.0f, 860.0f}, {Engine::kCanvasWidth, 1060.0f}, glm::vec4(0.0f, 0.0f, 0.0f, 0.45f)});
    frame.AddUiText({line,
                     {Engine::kCanvasWidth * 0.5f, 940.0f},
                     72.0f,
                     glm::vec4(1.0f),
                     Engine::TextAlign::Center,
                     outline});
}

}  // namespace Core
