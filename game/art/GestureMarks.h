#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {
struct RenderFrame;
}
namespace Game::Houses {
class Building;
}
namespace Game::Player {
class HumanPlayerController;
}
namespace Game::Ways {
class WayEraser;
}

namespace Game::Art {

// What the player's own gesture shows besides the way itself: a light ring on the ground round
// the building a way or rocket path is drawn from, a pulsing one round the building under the
// finger (dark when the way there is blocked), and a small burst where the eraser cuts a way.
// Reads the gesture; changes nothing in the game.
class GestureMarks {
public:
    // now: real time, so the rings pulse while the game is paused too; gameTime: the cuts'
    // clock, so a cut made in frames that were not drawn still shows for the rest of its life.
    void Draw(const Player::HumanPlayerController& human, Engine::RenderFrame& frame, double now,
              double gameTime);

    static constexpr double kCutLife = 0.5;
    static constexpr int kRingPoints = 33;  // the last closes the ring

private:
    struct Cut {
        glm::vec3 point;
        glm::vec4 color;
        double born;  // game time
    };
    void Ring(const Houses::Building& building, float grow, const glm::vec4& color,
              Engine::RenderFrame& frame) const;
    void NoticeCuts(const Ways::WayEraser& eraser, const glm::vec4& color, double gameTime);
    void DrawCuts(Engine::RenderFrame& frame, double gameTime);

    std::unordered_map<const Ways::WayEraser*, int> cutsSeen_;
    std::vector<Cut> cuts_;
};

}  // namespace Game::Art
