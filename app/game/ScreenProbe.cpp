/*
 * Reads positions out of the running world for scripts that check or play the game. The probe
 * projects buildings, ways and warriors through the main camera into picture pixels and writes
 * them as JSON, while the two gesture searches return start and end points in input pixels and
 * leave feeding the pointer to their caller. Without a main camera each of them gives up. The
 * probe walks the active objects three times, since later walks need what earlier ones gathered:
 * label overlays for the buildings, then way lines for the warriors.
 */
#include "app/game/ScreenProbe.h"

#include <fstream>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/probe/ProbeWalk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "game/art/Palette.h"
#include "game/houses/Building.h"
#include "game/houses/SelectableBuilding.h"
#include "game/levels/AuthoredComponents.h"
#include "game/player/HumanPlayerController.h"
#include "game/player/PlayerController.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/PathLine.h"
#include "ui/windows/level/HouseUiView.h"
#include "ui/windows/level/WayDot.h"

namespace App {
namespace {

// Well inside the roof of every house stage.
constexpr float kRoofHeight = 1.5f;
// A warrior's body: its middle's height and its width, in its own units.
constexpr float kBodyHeight = 0.19f;
constexpr float kBodyWidth = 0.46f;
// A warrior this close to a way's line walks on it.
constexpr float kOnWay = 0.4f;

// Projects p onto the line and clamps to the ends, so a point beyond an end measures to that end:
// for a segment from (0, 0) to (4, 0) and p at (6, 0), t is 1.5, clamped to 1, and the distance is
// 2. A segment of no length uses t = 0, which avoids dividing by zero.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

// Components go out unscaled; callers drop the alpha when they convert to three components.
nlohmann::json Rgb(const glm::vec3& c) {
    return nlohmann::json::array({c.x, c.y, c.z});
}

}  // namespace

// Returns false without touching the file when there is no main camera, and false when the write
// fails. The viewport must be the one the picture is drawn with, since every pixel position is
// shifted by its corner.
bool WriteScreenProbe(const std::filesystem::path& file, Engine::World& world,
                      const Engine::Viewport& viewport, int framebufferWidth,
                      int framebufferHeight) {
    Engine::Camera* camera = Engine::Camera::Main(world);
    if (!camera) return false;
    // Input's screen (bottom-left origin, inside the letterbox) to PNG rows from the top.
    auto toPng = [&](glm::vec2 screen) {
        // Adds the letterbox offset, then flips the rows: with a framebuffer 960 high and a
        // viewport starting at (0, 100), screen point (50, 200) becomes (50, 660).
        return nlohmann::json::array(
            {static_cast<float>(viewport.x) + screen.x,
             static_cast<float>(framebufferHeight) - (static_cast<float>(viewport.y) + screen.y)});
    };
    auto project = [&](const glm::vec3& p) {
        glm::vec3 s = camera->WorldToScreenPoint(p);
        return toPng(glm::vec2(s.x, s.y));
    };
    // Pixels per canvas unit; label boxes and font sizes are in canvas units and need this factor
    // before they go through toPng.
    const float ppu = Engine::CanvasScale(viewport.width, viewport.height);

    nlohmann::json out;
    out["framebuffer"] = {framebufferWidth, framebufferHeight};
    out["viewport"] = {viewport.x, viewport.y, viewport.width, viewport.height};
    // Left, top, right, bottom in PNG pixels.
    const Engine::ScreenRect safe = world.GetInput().SafeArea();
    // Because rows are flipped, the low corner supplies left and bottom and the high corner right
    // and top. With no letterbox and a framebuffer 960 high, an area from y 20 with height 900
    // gives bottom 940 and top 40.
    const nlohmann::json safeLow = toPng({safe.x, safe.y});
    const nlohmann::json safeHigh = toPng({safe.x + safe.width, safe.y + safe.height});
    out["safeArea"] = {safeLow[0], safeHigh[1], safeHigh[0], safeLow[1]};
    // Stands unless an active object carries an authored environment with a ground name; if
    // several do, the last one visited decides.
    Game::Art::EnvironmentLook look = Game::Art::LookFor("", "");
    nlohmann::json buildings = nlohmann::json::array();
    nlohmann::json ways = nlohmann::json::array();
    nlohmann::json warriors = nlohmann::json::array();
    struct WaySpan {
        glm::vec2 a, b;
        glm::vec4 color;
    };
    std::vector<WaySpan> spans;  // by index in ways
    // The overlays the level screen shows, by their building.
    std::unordered_map<const Game::Houses::Building*, const UI::HouseUiView*> overlays;
    // A walk of its own, because an overlay may be visited after its building and the next walk
    // needs the whole map. Two overlays for one building leave the later one in it.
    ForEachActive(world, [&](Engine::GameObject& o) {
        if (auto* v = o.GetComponent<UI::HouseUiView>(); v && v->GetBuilding())
            overlays[v->GetBuilding()] = v;
    });
    ForEachActive(world, [&](Engine::GameObject& o) {
        if (auto* env = o.GetComponent<Game::Levels::AuthoredEnvironment>();
            env && !env->ground.empty())
            look = Game::Art::LookFor(env->ground, env->palette);
        const Engine::Transform& t = o.GetTransform();
        if (auto* b = o.GetComponent<Game::Houses::Building>()) {
            const Game::IOwner* owner = b->OwnerPtr();
            glm::vec4 color =
                owner ? Game::Art::DisplayColor(owner->AnotherColor()) : Game::Art::kOwnerGrey;
            // Goes through the building's full matrix, so the roof point follows its scale and
            // rotation as well as its position.
            glm::vec3 roof = glm::vec3(t.LocalToWorldMatrix() * glm::vec4(0, kRoofHeight, 0, 1));
            nlohmann::json j = {{"owner", OwnerKind(owner)},
                                {"color", Rgb(glm::vec3(color))},
                                {"base", project(t.Position())},
                                {"roof", project(roof)}};
            auto overlay = overlays.find(b);
            const Engine::Text* text = overlay != overlays.end() && overlay->second->level
                                           ? overlay->second->level.Get()
                                           : nullptr;
            // A hidden or empty label counts as no label, and the building is then written without
            // both the label and the way dot count.
            if (text && text->IsActiveAndEnabled() && !text->text.empty()) {
                Engine::UiBox rect = text->Rect();
                const glm::vec2 baseline =
                    Engine::Text::BaselineIn(rect, text->fontSize, text->alignment) * ppu;
                const float size = text->fontSize * ppu;
                // The glyphs' box: as wide as the text measures, cap height above the baseline.
                const float width = Engine::TextLayout::Measure(text->text, text->fontSize) * ppu;
                // The baseline's x is the anchor of the alignment, so the left edge is an offset
                // from it: a centred text 40 pixels wide runs from -20 to +20, a right-aligned one
                // from -40 to 0.
                const float left = text->alignment == Engine::TextAlign::Center  ? -width * 0.5f
                                   : text->alignment == Engine::TextAlign::Right ? -width
                                                                                 : 0.0f;
                // For a size of 20 the box reaches from 2 pixels below the baseline, leaving room
                // for descenders, to 15 above it.
                const nlohmann::json low = toPng(baseline + glm::vec2(left, -0.1f * size));
                const nlohmann::json high = toPng(baseline + glm::vec2(left + width, 0.75f * size));
                j["label"] = {{"text", text->text},
                              {"baseline", toPng(baseline)},
                              {"size", size},
                              {"box", {low[0], high[1], high[0], low[1]}}};
                int dots = 0;
                // Adds 1 for a dot that is set and active in the scene, 0 for an empty slot or a
                // hidden dot.
                for (const auto& d : overlay->second->wayDots)
                    dots += d && d->GetGameObject().ActiveInHierarchy();
                j["wayDots"] = dots;
            }
            buildings.push_back(std::move(j));
        }
        if (auto* line = o.GetComponent<Game::Ways::PathLine>();
            line && line->PositionCount() >= 2) {
            glm::vec3 a = line->GetPosition(0), c = line->GetPosition(1);
            // A line whose two ends coincide is left out of both lists, so it takes up no index.
            if (a != c) {
                // This push and the one below must stay together: a warrior's onWay is an index
                // into spans that readers use on the written ways.
                ways.push_back(
                    {{"from", project(a)},
                     {"to", project(c)},
                     {"color", Rgb(glm::vec3(Game::Art::DisplayColor(line->StartColor())))}});
                // Keeps the raw line colour, not the display colour written above, because
                // warriors are matched against their owner's raw colour. The points drop the
                // height, leaving x and z.
                spans.push_back({{a.x, a.z}, {c.x, c.z}, line->StartColor()});
            }
        }
    });
    // Warriors after the ways, so each can name the way of its own colour it walks on.
    ForEachActive(world, [&](Engine::GameObject& o) {
        auto* w = o.GetComponent<Game::Warriors::WarriorBase>();
        if (!w || !w->Owner()) return;
        const glm::mat4 m = o.GetTransform().LocalToWorldMatrix();
        const glm::vec3 body = glm::vec3(m * glm::vec4(0, kBodyHeight, 0, 1));
        // Half a body width from the middle along the warrior's own x axis. The size written below
        // doubles the projected gap, so points 12 pixels apart give 24, and scale and camera
        // distance are already included.
        const glm::vec3 side = glm::vec3(m * glm::vec4(kBodyWidth * 0.5f, kBodyHeight, 0, 1));
        const glm::vec3 sb = camera->WorldToScreenPoint(body),
                        ss = camera->WorldToScreenPoint(side);
        // The first way in list order that fits is taken, not the nearest; -1 means the warrior is
        // on none. Colour and distance must both match, and distance is measured on the ground
        // plane, so height plays no part.
        int onWay = -1;
        for (std::size_t i = 0; i < spans.size() && onWay < 0; ++i)
            if (spans[i].color == w->Owner()->AnotherColor() &&
                DistanceToSegment({body.x, body.z}, spans[i].a, spans[i].b) < kOnWay)
                onWay = static_cast<int>(i);
        warriors.push_back({{"owner", OwnerKind(w->Owner())},
                            {"at", project(body)},
                            {"size", 2.0f * glm::distance(glm::vec2(sb), glm::vec2(ss))},
                            {"onWay", onWay}});
    });
    out["ground"] = Rgb(look.ground);
    out["field"] = Rgb(look.field);
    out["buildings"] = std::move(buildings);
    out["ways"] = std::move(ways);
    out["warriors"] = std::move(warriors);
    std::ofstream f(file);
    f << out.dump(1) << '\n';
    // The stream state covers a file that could not be opened as well as a failed write.
    return static_cast<bool>(f);
}

// Takes the first house in walk order that the human owns, that can be selected and that has a
// free way, then looks for the nearest other building by world distance, whoever owns it.
std::optional<Drag> FindWayDrag(Engine::World& world) {
    Engine::Camera* camera = Engine::Camera::Main(world);
    if (!camera) return std::nullopt;
    Game::Houses::SelectableBuilding* source = nullptr;
    std::vector<Game::Houses::Building*> others;
    ForEachActive(world, [&](Engine::GameObject& o) {
        auto* b = o.GetComponent<Game::Houses::Building>();
        if (!b) return;
        auto* s = dynamic_cast<Game::Houses::SelectableBuilding*>(b);
        bool human = b->OwnerPtr() && b->OwnerPtr()->PlayerType() == Enums::PlayerType::Player;
        // Once a source is found, the human's further houses fall into the other list too, so the
        // drag may end at one of the player's own.
        if (!source && human && s && s->FreeWaysCount().Value() > 0)
            source = s;
        else
            others.push_back(b);
    });
    if (!source) return std::nullopt;
    Game::Houses::Building* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Game::Houses::Building* b : others) {
        float d = glm::distance(b->GetTransform().Position(), source->GetTransform().Position());
        // The strict comparison keeps the earlier building when two are equally far.
        if (b != source && d < best) best = d, target = b;
    }
    if (!target) return std::nullopt;
    // Aim at the select colliders, which the pointer's ray has to hit.
    auto aim = [&](Game::Houses::Building& b) {
        // A building without a select collider is aimed at by its own position.
        Engine::Collider* c = b.SelectCollider();
        glm::vec3 p =
            c ? c->GetGameObject().GetTransform().Position() : b.GetTransform().Position();
        glm::vec3 s = camera->WorldToScreenPoint(p);
        return glm::vec2(s.x, s.y);
    };
    return Drag{aim(*source), aim(*target)};
}

// Uses the first way in walk order that has the human's colour and is long enough. Nothing comes
// back without a camera, a human controller or such a way.
std::optional<Drag> FindWaySwipe(Engine::World& world) {
    Engine::Camera* camera = Engine::Camera::Main(world);
    if (!camera) return std::nullopt;
    const Game::Player::HumanPlayerController* human = nullptr;
    ForEachActive(world, [&](Engine::GameObject& o) {
        if (auto* h = o.GetComponent<Game::Player::HumanPlayerController>(); h && !human) human = h;
    });
    if (!human) return std::nullopt;
    std::optional<Drag> swipe;
    ForEachActive(world, [&](Engine::GameObject& o) {
        auto* line = o.GetComponent<Game::Ways::PathLine>();
        // The walk visits the remaining objects even after a hit, so a swipe already found has to
        // block later ones from replacing it.
        if (swipe || !line || line->PositionCount() < 2 ||
            line->StartColor() != human->AnotherColor())
            return;
        const glm::vec3 a = line->GetPosition(0), b = line->GetPosition(1);
        const glm::vec2 along(b.x - a.x, b.z - a.z);
        // Passes over ways shorter than two units, which also keeps a zero vector out of the
        // normalize below.
        if (glm::length(along) < 2.0f) return;
        // Two units either side of the middle, square to the way.
        const glm::vec2 across = glm::normalize(glm::vec2(-along.y, along.x)) * 2.0f;
        const glm::vec3 mid = (a + b) * 0.5f;
        auto screen = [&](glm::vec2 offset) {
            // Height is set to 0 instead of the line's own, which puts both ends at ground level.
            // For a way from (0, 0) to (4, 0) in x and z, the swipe runs from (2, -2) to (2, 2).
            glm::vec3 s = camera->WorldToScreenPoint({mid.x + offset.x, 0.0f, mid.z + offset.y});
            return glm::vec2(s.x, s.y);
        };
        swipe = Drag{screen(-across), screen(across)};
    });
    return swipe;
}

}  // namespace App
