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
// level in the level's order. They are made when a level becomes current and shown while it
// is played (the level screen's opening re-checks resource overlays); between levels they
// wait in the hidden canvas.
class HouseUiLayer {
public:
    HouseUiLayer(Engine::World& world, Game::IGameFlow& gameController, HouseUiFactory& factory);
    HouseUiLayer(const HouseUiLayer&) = delete;
    HouseUiLayer& operator=(const HouseUiLayer&) = delete;
    ~HouseUiLayer();

    void Initialize();
    void Dispose();

    // The level screen opens or closes (a return from an ad break leaves the overlays alone).
    void Open();
    void Close();

    const std::vector<Engine::Ref<HouseUiView>>& Views() const { return views_; }
    Engine::GameObject* CanvasObject() const { return canvas_.Get(); }

private:
    void OnLevelLoaded(Game::Ways::ILevelInfo& level);
    void ClearViews();

    Engine::World& world_;
    Game::IGameFlow& gameController_;
    HouseUiFactory& factory_;
    Engine::Ref<Engine::GameObject> canvas_;
    std::vector<Engine::Ref<HouseUiView>> views_;
    Engine::CompositeDisposable subscriptions_;
    Engine::CompositeDisposable levelSubscriptions_;
};

}  // namespace UI
