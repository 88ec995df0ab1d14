/*
 * Keeps a canvas of building overlays that follows the current level. Initialize must come before
 * a level is loaded, because overlays are created under its canvas. FollowLevel then rebuilds them
 * per load and lets the level's state show or hide the canvas. Two subscription groups separate
 * what lasts as long as the layer from what belongs to one level.
 */
#include "ui/windows/level/HouseUiLayer.h"

#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/ui/Canvas.h"
#include "game/houses/Building.h"
#include "game/houses/GameServices.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "ui/windows/level/HouseUiView.h"

namespace UI {

HouseUiLayer::HouseUiLayer(Engine::World& world, HouseUiFactory& factory)
    : world_(world), factory_(factory) {}

HouseUiLayer::~HouseUiLayer() {
    // The subscribed handlers capture this, so they must be dropped before the members go.
    Dispose();
}

void HouseUiLayer::Initialize() {
    Engine::GameObject& canvas = Engine::GameObject::Create("LevelUiCanvas");
    canvas.AddComponent<Engine::Canvas>().sortingOrder = kSortingOrder;
    canvas.SetActive(false);
    canvas_.Reset(&canvas);

    // A turned phone or a resized window moves every building on the canvas.
    Engine::ObserveEveryValueChanged(
        world_.Watches(),
        [this] {
            const Engine::Input& input = world_.GetInput();
            return glm::ivec2(input.ScreenWidth(), input.ScreenHeight());
        },
        [this](const glm::ivec2&) {
            for (auto& v : views_)
                if (HouseUiView* view = v.Get()) view->PlaceAtBuilding();
        })
        .AddTo(subscriptions_);
}

void HouseUiLayer::Dispose() {
    subscriptions_.Clear();
    levelSubscriptions_.Clear();
}

void HouseUiLayer::FollowLevel(Game::IGameFlow& gameController) {
    // Drops the old level's state handler as soon as the level changes, without waiting for the
    // watch below to notice.
    gameController.Level()
        .SubscribeChanges([this](Game::Ways::ILevelInfo*) { levelSubscriptions_.Clear(); })
        .AddTo(subscriptions_);
    Engine::ObserveEveryValueChanged(
        world_.Watches(),
        [&gameController] {
            // The load count makes a reload of the same level object count as a change, so its
            // overlays are rebuilt too.
            return std::make_pair(gameController.Level().Value(), gameController.LevelLoads());
        },
        [this](std::pair<Game::Ways::ILevelInfo*, unsigned> loaded) {
            Game::Ways::ILevelInfo* level = loaded.first;
            if (!level) return;
            // Overlays are built before subscribing, so they exist if the subscription reports a
            // Started state straight away.
            OnLevelLoaded(*level);
            // Needed again here: a reload that keeps the same level pointer may not raise the
            // change above, and a second state handler would pile up.
            levelSubscriptions_.Clear();
            level->State()
                .Subscribe([this](Enums::LevelState state) {
                    if (state == Enums::LevelState::Started)
                        Open();
                    else if (state != Enums::LevelState::Paused)
                        Close();
                })
                .AddTo(levelSubscriptions_);
        })
        .AddTo(subscriptions_);
}

void HouseUiLayer::OnLevelLoaded(Game::Ways::ILevelInfo& level) {
    ClearViews();
    Engine::GameObject* canvas = canvas_.Get();
    if (!canvas) return;
    for (Game::Houses::Building* b : level.Buildings())
        if (b)
            if (HouseUiView* view = factory_.Create(*b, canvas->GetTransform()))
                views_.emplace_back(view);
}

void HouseUiLayer::ClearViews() {
    for (auto it = views_.rbegin(); it != views_.rend(); ++it)
        if (HouseUiView* view = it->Get()) {
            // Hidden first, so the overlay disappears even if its destruction is completed later.
            view->GetGameObject().SetActive(false);
            Engine::GameObject::Destroy(view->GetGameObject());
        }
    views_.clear();
}

void HouseUiLayer::Open() {
    Engine::GameObject* canvas = canvas_.Get();
    if (!canvas) return;
    canvas->SetActive(true);
    // During an ad break the canvas is already on, but the overlays are neither activated nor
    // refreshed by this call.
    if (Other::ChangedConstants::IsAdBreakOpened()) return;
    for (auto& v : views_)
        if (HouseUiView* view = v.Get()) {
            view->GetGameObject().SetActive(true);
            view->CheckResourceLevelValue();
        }
}

void HouseUiLayer::Close() {
    // The overlays stay in views_, so a later Open can show them again without rebuilding.
    if (Engine::GameObject* canvas = canvas_.Get()) canvas->SetActive(false);
}

}  // namespace UI
