#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "ui/windows/base/WindowBaseView.h"

namespace Engine {
class Resources;
class Text;
class World;
}  // namespace Engine
namespace Game {
class IGameFlow;
}

namespace UI {

// The title line above the screens: "LEVEL 7", or the mission's number on a daily level.
class HudView : public WindowBaseView {
public:
    static HudView& Build(Engine::Resources& resources);
    Engine::Ref<Engine::Text> level;
    void UpdateLevel(int levelIndex, int dailyLevelIndex);
};

class HudController {
public:
    HudController(HudView& view, Engine::World& world, Game::IGameFlow& gameController);
    HudController(const HudController&) = delete;
    HudController& operator=(const HudController&) = delete;

    void OpenHud();
    void CloseHud();
    HudView& View() const { return view_; }

private:
    HudView& view_;
    Engine::CompositeDisposable subscriptions_;
};

}  // namespace UI
