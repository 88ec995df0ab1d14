#pragma once

#include "engine/reactive/Disposable.h"

namespace Core {
class GameApp;
}
namespace Engine {
struct RenderFrame;
}

namespace App {

// Until the real screens draw themselves, the desktop game still has to be playable: a line
// of text over the loaded, won or lost level, and a tap that starts the level, loads the next
// one or restarts. What the store has to tell the player (damaged data set aside, another
// copy owning it) stays on top until the first tap.
class StandInScreens {
public:
    explicit StandInScreens(Core::GameApp& app);

    // Call once a frame before the world steps.
    void Update();
    void Draw(Engine::RenderFrame& frame) const;

private:
    Core::GameApp& app_;
    bool noticeSeen_ = false;
};

}  // namespace App
