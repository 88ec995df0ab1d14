/*
 * Keeps a title line in step with the loaded level. A watch set up in the constructor passes the
 * level's two indices to the view, which picks the label and number. Opening and closing the HUD
 * switch the text object alone and leave the watch in place.
 */
#include "ui/windows/hud/HudController.h"

#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/ui/Graphic.h"
#include "game/houses/GameServices.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "ui/layout/UiLayout.h"
#include "ui/windows/base/UiServices.h"

namespace UI {

HudView& HudView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "HudView");
    auto& view = layout.Root().AddComponent<HudView>();
    view.viewContent.Reset(&layout.Content());
    view.level.Reset(&layout.Get<Engine::Text>("level"));
    return view;
}

void HudView::UpdateLevel(int levelIndex, int dailyLevelIndex) {
    const auto* c = Other::ChangedConstants::Instance();
    const bool daily = c && c->IsDaileChallengeAccepted();
    // Indices count from zero: levelIndex 6 shows 7 after the label. Without a constants instance
    // the ordinary level is shown.
    level->text = UiServices::Text(daily ? "challenge_header_level" : "header_level", true) + " " +
                  std::to_string((daily ? dailyLevelIndex : levelIndex) + 1);
}

HudController::HudController(HudView& view, Engine::World& world, Game::IGameFlow& gameController)
    : view_(view) {
    Engine::ObserveEveryValueChanged(
        world.Watches(),
        [&gameController] {
            // The load count is paired with the pointer so that reloading the same level object
            // still registers as a change.
            return std::make_pair(gameController.Level().Value(), gameController.LevelLoads());
        },
        [this](std::pair<Game::Ways::ILevelInfo*, unsigned> loaded) {
            Game::Ways::ILevelInfo* level = loaded.first;
            // With no level, the previous title stays.
            if (level) view_.UpdateLevel(level->LevelIndex(), level->DailyLevelIndex());
        },
        &view)
        .AddTo(subscriptions_);
}

void HudController::OpenHud() {
    view_.level->GetGameObject().SetActive(true);
}

void HudController::CloseHud() {
    view_.level->GetGameObject().SetActive(false);
}

}  // namespace UI
