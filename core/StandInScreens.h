#pragma once

#include "engine/reactive/Disposable.h"

namespace Engine {
struct RenderFrame;
}

namespace Core {

class GameApp;

// Until the real screens draw themselves, the desktop game still has to be playable: a line
// of text over the loaded, won or lost level, and a tap that starts the level, loads the next
// one or restarts. What the store has to tell the player (damaged data set aside, another
// copy owning it) stays on top until the first tap.
class StandInScreens {
public:
    explicit StandInScreens(Core::GameApp& app);

    // Once a frame, inside the world's step (the session subscribes it).
    void Update();
    void Draw(Engine::RenderFrame& frame) const;

private:
    Core::GameApp& app_;
    bool noticeSeen_ = false;
};

}  // namespace Core
