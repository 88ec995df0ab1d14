#pragma once

#include <filesystem>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/Viewport.h"

namespace Engine {
class World;
}

namespace App {

// Where things are on screen, for a checker that reads the screenshot: every building's roof
// and base in PNG pixels (origin top-left) with its owner's kind and palette colour, each way's
// ends, each level label's baseline and size, the ground colours. Read from the game, not from
// the drawn frame, so a drawer that loses something shows up in the pixels.
bool WriteScreenProbe(const std::filesystem::path& file, Engine::World& world,
                      const Engine::Viewport& viewport, int framebufferWidth,
                      int framebufferHeight);

// A drag the player could make: from the human's first house that can send a way to the
// nearest other building, in Input's screen pixels. Empty when there is none.
struct Drag {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
};
std::optional<Drag> FindWayDrag(Engine::World& world);
// A swipe across the middle of one of the player's ways, starting and ending on the ground
// beside it (the eraser's gesture). Empty when the player has no way.
std::optional<Drag> FindWaySwipe(Engine::World& world);

}  // namespace App
