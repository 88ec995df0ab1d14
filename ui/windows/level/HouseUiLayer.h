#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "ui/windows/level/HouseUiFactory.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine
namespace Game {
class IGameFlow;
}
namespace Game::Ways {
class ILevelInfo;
}

namespace UI {

class HouseUiView;

// The overlay canvas of the level screen and its overlays, one per building of the current
// level in the level's order. The level screen makes them when a level becomes current and
// shows them while it is open (its opening re-checks resource overlays); between levels they
// wait in the hidden canvas, under every screen.
class HouseUiLayer {
public:
    HouseUiLayer(Engine::World& world, HouseUiFactory& factory);
    HouseUiLayer(const HouseUiLayer&) = delete;
    HouseUiLayer& operator=(const HouseUiLayer&) = delete;
    ~HouseUiLayer();

    void Initialize();
    void Dispose();

    // The level screen opens or closes (a return from an ad break leaves the overlays alone).
    void Open();
    void Close();

    // Without the screens: the layer follows the current level by itself, open while it is
    // played.
    void FollowLevel(Game::IGameFlow& gameController);
    // Replaces the overlays with the new level's.
    void OnLevelLoaded(Game::Ways::ILevelInfo& level);

    const std::vector<Engine::Ref<HouseUiView>>& Views() const { return views_; }
    Engine::GameObject* CanvasObject() const { return canvas_.Get(); }

    static constexpr int kSortingOrder = 50;

private:
    void ClearViews();

    Engine::World& world_;
    HouseUiFactory& factory_;
    Engine::Ref<Engine::GameObject> canvas_;
    std::vector<Engine::Ref<HouseUiView>> views_;
    Engine::CompositeDisposable subscriptions_;
    Engine::CompositeDisposable levelSubscriptions_;
};

}  // namespace UI
