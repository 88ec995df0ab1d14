/*
 * Turns the player's current gesture into frame geometry: closed ribbons round the chosen and
 * targeted buildings, and brief particle bursts where ways were cut. The rings are read afresh
 * from the controller on each draw and keep no state. Cuts need memory: a rise in the eraser's
 * counter over the remembered count adds an entry to a list, which is aged by game time and drawn
 * until the entry expires.
 */
#include "game/art/GestureMarks.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/RenderFrame.h"
#include "game/art/Palette.h"
#include "game/houses/Building.h"
#include "game/houses/HouseArt.h"
#include "game/houses/SelectableBuilding.h"
#include "game/player/HumanPlayerController.h"
#include "game/ways/WayEraser.h"

namespace Game::Art {
namespace {

constexpr glm::vec4 kLight{1.0f, 1.0f, 0.95f, 0.85f};
constexpr glm::vec4 kBlocked{0.08f, 0.08f, 0.1f, 0.75f};
// Over the field and the ways' ribbons, under everything standing.
constexpr float kRingHeight = 0.07f;
constexpr float kTau = 6.2832f;

// Just outside the footprint: a house widens with its stage.
float RingRadius(const Houses::Building& building) {
    if (building.BuildingType() != Enums::BuildingsType::House) return 1.55f;
    const auto* art = building.GetComponent<Houses::HouseArt>();
    const int stage = art ? std::clamp(art->CurrentLevelIndex() + 1, 1, 3) : 1;
    // Stage 1 gives 0.6 * 1.5 * 1.3 + 0.2 = 1.37 and stage 3 gives 1.76; a house without art
    // counts as stage 1.
    return 0.6f * (1.25f + 0.25f * static_cast<float>(stage)) * 1.3f + 0.2f;
}

}  // namespace

void GestureMarks::Draw(const Player::HumanPlayerController& human, Engine::RenderFrame& frame,
                        double now, double gameTime) {
    const glm::vec4 own = DisplayColor(human.anotherColor);
    if (const Houses::Building* source = human.SelectedHouse()) Ring(*source, 0.0f, kLight, frame);
    if (const Houses::Building* tower = human.SelectedRocketTower())
        Ring(*tower, 0.0f, kLight, frame);
    if (const Houses::Building* under = human.DestinationHouse()) {
        // The swing runs from 0 to 1, so this ring is 10 to 22 percent wider than a selection ring
        // and stays apart from it even on the same building.
        const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(now * 9.0));
        Ring(*under, 0.1f + 0.12f * pulse, human.HasObstacle() ? kBlocked : kLight, frame);
    }
    if (const Ways::WayEraser* eraser = human.wayEraser.Get()) NoticeCuts(*eraser, own, gameTime);
    DrawCuts(frame, gameTime);
}

void GestureMarks::Ring(const Houses::Building& building, float grow, const glm::vec4& color,
                        Engine::RenderFrame& frame) const {
    const glm::vec3 c = building.GetTransform().Position();
    const float r = RingRadius(building) * (1.0f + grow);
    Engine::LineRibbon ring;
    ring.points.reserve(kRingPoints);
    // 32 corners, then the first copied as the 33rd, so the ring closes exactly although kTau is
    // rounded.
    for (int i = 0; i + 1 < kRingPoints; ++i) {
        const float a = static_cast<float>(i) * kTau / static_cast<float>(kRingPoints - 1);
        ring.points.push_back({c.x + std::cos(a) * r, kRingHeight, c.z + std::sin(a) * r});
    }
    ring.points.push_back(ring.points.front());
    // Plain, without the ways' chevrons.
    ring.trail = true;
    ring.width = ring.tailWidth = 0.2f;
    ring.color = color;
    ring.tailAlpha = color.w;
    frame.lines.push_back(std::move(ring));
}

void GestureMarks::NoticeCuts(const Ways::WayEraser& eraser, const glm::vec4& color,
                              double gameTime) {
    // An eraser met for the first time starts from zero, so its recent cut still shows. Several
    // cuts between two draws give one burst, at the last point.
    auto [it, fresh] = cutsSeen_.try_emplace(&eraser, 0);
    if (eraser.CutCount() > it->second && gameTime - eraser.LastCutTime() < kCutLife)
        cuts_.push_back({eraser.LastCutPoint(), color, eraser.LastCutTime()});
    // Stored even when the cut was too old to show, so the same cut is not weighed again.
    it->second = eraser.CutCount();
}

void GestureMarks::DrawCuts(Engine::RenderFrame& frame, double gameTime) {
    // Purging first keeps age at 1 or less below, so the fade cannot turn negative.
    std::erase_if(cuts_, [gameTime](const Cut& c) { return gameTime - c.born > kCutLife; });
    for (const Cut& cut : cuts_) {
        const float age = std::max(0.0f, static_cast<float>((gameTime - cut.born) / kCutLife));
        // Snips thrown out flat from the cut, white and the way's colour in turn.
        constexpr int kSnips = 10;
        for (int i = 0; i < kSnips; ++i) {
            const float a = static_cast<float>(i) * kTau / kSnips + cut.point.x;
            // Halfway through its life a cut has even snips 0.95 out and odd ones 1.2, at height
            // 0.45 and half faded.
            const float reach = (0.3f + 0.25f * static_cast<float>(i % 2)) + age * 1.3f;
            glm::vec4 c =
                i % 2 ? glm::vec4(glm::mix(glm::vec3(cut.color), glm::vec3(1.0f), 0.3f), 1.0f)
                      : glm::vec4(1.0f);
            c.w = 1.0f - age;
            frame.particles.push_back({{cut.point.x + std::cos(a) * reach, 0.25f + 0.4f * age,
                                        cut.point.z + std::sin(a) * reach},
                                       0.22f * (1.0f - 0.7f * age),
                                       c});
        }
    }
}

}  // namespace Game::Art
