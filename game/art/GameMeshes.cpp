/*
 * Builds the game's meshes in code and stores them in the render library by name. BuildGameMeshes
 * drives it: it calls the functions above it, each of which stacks simple shapes in a MeshBuilder
 * and returns the result. Color gives a part its own colour, while Tinted leaves it to the owner
 * or the environment. A colour or a Place transform stays in force for the shapes that follow, so
 * the order of calls matters. Standing models have their foot near y 0, while the launcher,
 * rocket, bullet and gold piece are laid out around their origin.
 */
#include "game/art/GameMeshes.h"

#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderLibrary.h"
#include "game/art/ItemMeshes.h"

namespace Game::Art {
namespace {

using Engine::MeshBuilder;
using glm::vec3;

const vec3 kWall{0.93f, 0.88f, 0.78f};
const vec3 kWood{0.45f, 0.3f, 0.18f};
const vec3 kStone{0.62f, 0.62f, 0.6f};
const vec3 kDark{0.18f, 0.16f, 0.15f};

// The order is part of the contract: BuildGameMeshes casts 0 to 3 to Kind and names the warrior
// meshes by the same number, so reordering would put figures under the wrong names.
enum class Kind { Default, Attack, Defense, Universal };
enum class Style { Military, Zombie, Ships };

// Walls, a tinted roof, and extras that grow with the stage; the kind shows on top.
Engine::Mesh House(Style style, Kind kind, int stage) {
    MeshBuilder b;
    // Gives 1.5, 1.75 and 2.0 for the three stages. Walls, roof and extras are multiples of it, so
    // at stage 3 the walls are 2.2 wide, 2.0 deep and 1.4 high.
    float s = 1.25f + 0.25f * static_cast<float>(stage);  // stage 1..3
    vec3 wall = style == Style::Zombie ? vec3(0.6f, 0.62f, 0.55f) : kWall;
    if (style == Style::Ships) {
        // A hull under the house: the map is water.
        b.Color(kWood).Box({0, 0.15f, 0}, {1.5f * s, 0.3f, 1.9f * s});
        b.Tinted(vec3(0.8f)).Box({0, 0.33f, 0}, {1.55f * s, 0.06f, 1.95f * s});
    }
    // The hull is 0.3 high, so a ship's house starts on top of it; the parts below add base to
    // their height to work on land and water alike.
    float base = style == Style::Ships ? 0.3f : 0.0f;
    float w = 1.1f * s, d = 1.0f * s, h = 0.7f * s;
    b.Color(kStone).Box({0, base + 0.05f, 0}, {w + 0.2f, 0.1f, d + 0.2f});
    b.Color(wall).Box({0, base + 0.1f + h * 0.5f, 0}, {w, h, d});
    // The door stands on the foundation, on the -z side. Its centre lies 0.01 outside the wall and
    // it is 0.04 thick, so it sticks out by 0.03 and does not share a plane with the wall, which
    // would flicker.
    b.Color(kDark).Box({0, base + 0.1f + 0.22f * s, -d * 0.5f - 0.01f},
                       {0.28f * s, 0.44f * s, 0.04f});
    b.Tinted().Gable({0, base + 0.1f + h, 0}, w + 0.2f, d + 0.2f, 0.55f * s);
    if (stage >= 2) {
        b.Color(kStone).Box({w * 0.28f, base + 0.1f + h + 0.35f * s, d * 0.2f},
                            {0.18f, 0.5f * s, 0.18f});
        b.Color(wall).Box({w * 0.75f, base + 0.1f + h * 0.35f, 0}, {w * 0.45f, h * 0.7f, d * 0.8f});
        b.Tinted(vec3(0.85f))
            .Gable({w * 0.75f, base + 0.1f + h * 0.7f, 0}, w * 0.5f, d * 0.85f, 0.3f * s);
    }
    if (stage >= 3) {
        // The corner tower is half as high again as the walls. Its centre is at 0.75 h because a
        // Box is placed by its middle, which puts its foot level with the walls'.
        b.Color(wall).Box({-w * 0.72f, base + 0.1f + h * 0.75f, 0},
                          {w * 0.42f, h * 1.5f, w * 0.42f});
        b.Tinted().Cone({-w * 0.72f, base + 0.1f + h * 1.5f, 0}, w * 0.32f, 0.6f * s, 4);
    }
    // Height of the roof ridge, where the spear and the orb are placed. A stage 1 house on land
    // has it at 0.1 + 1.05 + 0.825 = 1.975. It must follow the Gable height above, or the marks
    // float or sink.
    float top = base + 0.1f + h + 0.55f * s;
    switch (kind) {
        case Kind::Default:
            break;
        case Kind::Attack:  // a spear and pennant on the ridge
            b.Color(kWood).Box({0, top + 0.3f, 0}, {0.05f, 0.6f, 0.05f});
            b.Tinted(vec3(1.1f)).Box({0.15f, top + 0.48f, 0}, {0.3f, 0.18f, 0.03f});
            break;
        case Kind::Defense:  // a stone ring with merlons
            for (int i = 0; i < 8; ++i) {
                // An eighth of a turn per merlon. The two radii follow w and d separately, so the
                // ring is slightly oval like the house's plan.
                float a = static_cast<float>(i) * 0.785398f;
                b.Color(kStone).Box(
                    {std::cos(a) * (w * 0.85f), base + 0.2f, std::sin(a) * (d * 0.85f)},
                    {0.22f, 0.4f, 0.22f});
            }
            break;
        case Kind::Universal:  // a bright orb over the roof
            b.Color(vec3(1.0f, 0.9f, 0.4f)).Ball({0, top + 0.25f, 0}, 0.18f, 3, 6);
            break;
    }
    return b.Build();
}

// Each stage adds a storey, and the top stage a flag over the battlements.
Engine::Mesh Tower(int stage = 1) {
    MeshBuilder b;
    // Shaft heights are 1.6, 2.05 and 2.5 for stages 1 to 3; the crown and flag hang from it
    // through top.
    const float shaft = 1.6f + 0.45f * static_cast<float>(stage - 1);
    b.Color(kStone).Prism({0, 0, 0}, 0.65f, 0.2f, 8);
    // The shaft takes the owner's colour too, half strength over the stone: a captured tower
    // reads as taken from its foot up, not only at its crown.
    b.Color(kStone, 0.55f).Prism({0, 0.2f, 0}, 0.5f, shaft, 8);
    for (int s = 1; s < stage; ++s) {
        // The bands cut the shaft into equal storeys: at stage 3 they sit at about 1.03 and 1.87.
        // Stage 1 gets none. Their radius of 0.53 against the shaft's 0.5 is what makes them
        // visible.
        const float y = 0.2f + shaft * static_cast<float>(s) / static_cast<float>(stage);
        b.Tinted(vec3(0.8f)).Prism({0, y, 0}, 0.53f, 0.08f, 8);
    }
    const float top = 0.2f + shaft;
    b.Tinted().Prism({0, top, 0}, 0.62f, 0.25f, 8);
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * 0.785398f;
        // The battlements start at top + 0.24, sunk 0.01 into the crown that ends at top + 0.25,
        // so no gap opens between them.
        b.Tinted().Box({std::cos(a) * 0.52f, top + 0.35f, std::sin(a) * 0.52f},
                       {0.18f, 0.22f, 0.18f});
    }
    if (stage >= 3) {
        b.Color(vec3(0.3f)).Prism({0, top + 0.25f, 0}, 0.03f, 0.8f, 4);
        b.Tinted().Box({0.18f, top + 0.9f, 0}, {0.34f, 0.2f, 0.03f});
    }
    return b.Build();
}

Engine::Mesh RocketTower() {
    MeshBuilder b;
    b.Color(kStone).Box({0, 0.2f, 0}, {1.4f, 0.4f, 1.4f});
    b.Tinted().Box({0, 0.6f, 0}, {1.0f, 0.4f, 1.0f});
    // The tilt, about 34 degrees, turns around the origin and not around the tube's foot. That is
    // why the tube is given at z 0.5: its foot (0, 0.6, 0.5) lands near (0, 0.78, 0.07), just
    // inside the top of the tinted block. Changing the angle means finding a new offset.
    b.Place(glm::rotate(glm::mat4(1.0f), -0.6f, vec3(1, 0, 0)));
    b.Color(vec3(0.3f)).Prism({0, 0.6f, 0.5f}, 0.22f, 1.1f, 6);
    b.Tinted().Cone({0, 1.7f, 0.5f}, 0.22f, 0.35f, 6);
    return b.Build();
}

// The rocket tower in two parts: a base that grows with the stage, and a launcher drawn at the
// node that turns and tilts towards the aim (its tubes along +Z from the hinge).
Engine::Mesh RocketTowerBase(int stage) {
    MeshBuilder b;
    b.Color(kStone).Box({0, 0.2f, 0}, {1.4f, 0.4f, 1.4f});
    b.Tinted().Box({0, 0.6f, 0}, {1.0f, 0.4f, 1.0f});
    b.Color(kDark).Prism({0, 0.8f, 0}, 0.42f, 0.08f, 8);
    // The corner posts run from y 0.2 to 0.9, and the stage 3 deck from 0.82 to 0.9, so the deck
    // ends level with them and the flagpole starts at that height.
    if (stage >= 2)
        for (float x : {-0.62f, 0.62f})
            for (float z : {-0.62f, 0.62f}) b.Color(kStone).Box({x, 0.55f, z}, {0.2f, 0.7f, 0.2f});
    if (stage >= 3) {
        b.Tinted(vec3(0.8f)).Box({0, 0.86f, 0}, {1.2f, 0.08f, 1.2f});
        b.Color(vec3(0.3f)).Prism({-0.6f, 0.9f, -0.6f}, 0.03f, 0.7f, 4);
        b.Tinted().Box({-0.46f, 1.5f, -0.6f}, {0.28f, 0.16f, 0.03f});
    }
    return b.Build();
}

// The origin is the hinge, so the plate is centred on y 0 and the node's turn and tilt swing the
// tubes around it.
Engine::Mesh RocketTowerLauncher(int stage) {
    MeshBuilder b;
    b.Color(vec3(0.3f)).Box({0, 0.0f, 0}, {0.5f, 0.22f, 0.5f});
    const float spread = 0.2f;
    for (int i = 0; i < stage; ++i) {
        // Centres the row on the hinge: one tube at 0, two at -0.1 and 0.1, three at -0.2, 0 and
        // 0.2. The spacing equals a tube's diameter, so neighbours just touch.
        const float x = (static_cast<float>(i) - static_cast<float>(stage - 1) * 0.5f) * spread;
        // Read from the right: the quarter turn lays the upright tube along +z, then the
        // translation moves it into place. Swapped, the offset would be turned as well. The tube
        // then reaches from z -0.3 to 0.65, with its cone going on to 0.87.
        b.Place(glm::translate(glm::mat4(1.0f), vec3(x, 0.16f, -0.3f)) *
                glm::rotate(glm::mat4(1.0f), 1.5708f, vec3(1, 0, 0)));
        b.Color(vec3(0.35f)).Prism({0, 0, 0}, 0.1f, 0.95f, 6);
        b.Tinted().Cone({0, 0.95f, 0}, 0.1f, 0.22f, 6);
        b.ResetPlace();
    }
    return b.Build();
}

Engine::Mesh Resource() {
    MeshBuilder b;
    // A low pallet: the pieces on it show the stock.
    b.Color(kWood).Box({0, 0.06f, 0}, {1.3f, 0.12f, 1.0f});
    // Wider than the pallet by 0.05 on each side and half as high, so the owner's colour shows as
    // a rim around its foot.
    b.Tinted().Box({0, 0.03f, 0}, {1.4f, 0.06f, 1.1f});
    return b.Build();
}

// Centred on its origin, so it reaches 0.17 below the point where it is placed; a piece resting on
// a surface needs that much lift.
Engine::Mesh GoldPiece() {
    MeshBuilder b;
    b.Color(vec3(0.95f, 0.8f, 0.25f)).Ball({0, 0, 0}, 0.17f, 2, 6);
    return b.Build();
}

// A little figure: a body in a deep shade of the owner's colour under a pale head with a face.
// Seen from above it is a light dot in a dark ring, which parts it from its own pale way and
// from its neighbours in a crowd.
Engine::Mesh Warrior(Kind kind) {
    MeshBuilder b;
    b.Tinted(vec3(0.62f)).Box({0, 0.19f, 0}, {0.46f, 0.38f, 0.46f});
    // The second argument lets a share of the owner's colour into the white. The head's front is
    // at z 0.15 and the eye decals at 0.151, just clear of it so they do not flicker; the figure
    // therefore faces +z.
    b.Color(vec3(1.0f), 0.45f).Box({0, 0.48f, 0}, {0.3f, 0.2f, 0.3f});
    // Eyes are decals on the front of the head: a thousand warriors on screen make every
    // triangle count.
    for (float x : {-0.07f, 0.07f}) b.Color(kDark).Decal({x, 0.49f, 0.151f}, 0.05f, 0.07f);
    // The marks sit outside the body, whose sides are at 0.23: the spear from x 0.25, the shield
    // from z 0.255. The Universal cone stands on the head, and Default stays bare.
    switch (kind) {
        case Kind::Attack:
            b.Color(vec3(0.8f)).Box({0.27f, 0.35f, 0.1f}, {0.04f, 0.04f, 0.45f});
            break;
        case Kind::Defense:
            b.Color(kStone).Box({0, 0.28f, 0.28f}, {0.36f, 0.36f, 0.05f});
            break;
        case Kind::Universal:
            b.Color(vec3(1.0f, 0.9f, 0.4f)).Cone({0, 0.5f, 0}, 0.2f, 0.22f, 4);
            break;
        case Kind::Default:
            break;
    }
    return b.Build();
}

// Obstacles are tinted by the environment's obstacle material.
Engine::Mesh Rock(bool big) {
    MeshBuilder b;
    float s = big ? 1.0f : 0.55f;
    // The balls reach below y 0, this one down to -0.5 s, so the rock looks set into the ground
    // and not balanced on it.
    b.Tinted(vec3(1.0f)).Ball({0, 0.45f * s, 0}, 0.95f * s, 3, 5);
    b.Tinted(vec3(0.85f)).Ball({0.6f * s, 0.3f * s, 0.4f * s}, 0.55f * s, 2, 5);
    b.Tinted(vec3(0.92f)).Ball({-0.55f * s, 0.25f * s, -0.3f * s}, 0.45f * s, 2, 4);
    return b.Build();
}

// Trees keep their own greens; only rocks take the environment's obstacle colour.
Engine::Mesh Tree(bool big, bool pine) {
    MeshBuilder b;
    float s = big ? 1.0f : 0.7f;
    b.Color(kWood).Prism({0, 0, 0}, 0.15f * s, 0.6f * s, 5);
    if (pine) {
        // The foliage starts at 0.5 s, below the trunk's top at 0.6 s, so no gap shows. The snow
        // cone overlaps it in turn, from 1.1 s against a green tip at 1.5 s.
        b.Color(vec3(0.16f, 0.4f, 0.3f)).Cone({0, 0.5f * s, 0}, 0.8f * s, 1.0f * s, 6);
        b.Color(vec3(0.9f, 0.95f, 1.0f)).Cone({0, 1.1f * s, 0}, 0.6f * s, 0.8f * s, 6);
    } else {
        b.Color(vec3(0.2f, 0.52f, 0.22f)).Ball({0, 1.1f * s, 0}, 0.75f * s, 3, 6);
        b.Color(vec3(0.26f, 0.6f, 0.26f)).Ball({0.4f * s, 0.8f * s, 0.2f * s}, 0.45f * s, 2, 5);
    }
    return b.Build();
}

// A buried charge: a flat iron disc with a red trigger cap.
Engine::Mesh Mine() {
    MeshBuilder b;
    // Each disc starts where the one below ends, at 0.12 and 0.17, so changing one thickness means
    // moving those above it.
    b.Color(vec3(0.28f, 0.3f, 0.3f)).Prism({0, 0, 0}, 0.42f, 0.12f, 8);
    b.Color(vec3(0.4f, 0.42f, 0.42f)).Prism({0, 0.12f, 0}, 0.3f, 0.05f, 8);
    b.Color(vec3(0.9f, 0.15f, 0.1f)).Prism({0, 0.17f, 0}, 0.1f, 0.08f, 6);
    return b.Build();
}

// One element of a wall; a wall is its hit points stacked.
Engine::Mesh WallElement() {
    MeshBuilder b;
    b.Color(vec3(0.66f, 0.6f, 0.52f)).Box({0, 0.2f, 0}, {2.0f, 0.36f, 0.55f});
    // The two seams are 0.01 higher and 0.02 deeper than the block; at equal size their faces
    // would coincide with its own and flicker.
    b.Color(vec3(0.55f, 0.5f, 0.43f)).Box({-0.5f, 0.2f, 0}, {0.06f, 0.37f, 0.57f});
    b.Color(vec3(0.55f, 0.5f, 0.43f)).Box({0.5f, 0.2f, 0}, {0.06f, 0.37f, 0.57f});
    return b.Build();
}

Engine::Mesh Sheep() {
    MeshBuilder b;
    const vec3 wool(0.95f, 0.94f, 0.9f), face(0.2f, 0.18f, 0.17f);
    b.Color(wool).Ball({0, 0.42f, 0}, 0.32f, 3, 6);
    b.Color(wool).Ball({0.12f, 0.5f, -0.12f}, 0.22f, 2, 5);
    // The head is on the +z side, the same front as the warriors have. The legs below reach up to
    // 0.2, into the wool that starts at 0.1.
    b.Color(face).Box({0, 0.48f, 0.33f}, {0.18f, 0.2f, 0.2f});
    for (float x : {-0.15f, 0.15f})
        for (float z : {-0.15f, 0.15f}) b.Color(face).Box({x, 0.1f, z}, {0.07f, 0.2f, 0.07f});
    return b.Build();
}

// Lies along +z; the tinted band shows whose it is.
Engine::Mesh Rocket() {
    MeshBuilder b;
    // The parts are described upright and this quarter turn lays them along +z: fins from -0.4,
    // body up to 0.2, nose to 0.42. The origin ends up near the middle of the length.
    b.Place(glm::rotate(glm::mat4(1.0f), 1.5708f, vec3(1, 0, 0)));
    b.Color(vec3(0.85f)).Prism({0, -0.35f, 0}, 0.1f, 0.55f, 6);
    b.Tinted().Cone({0, 0.2f, 0}, 0.1f, 0.22f, 6);
    b.Tinted(vec3(0.8f)).Prism({0, -0.4f, 0}, 0.16f, 0.12f, 4);
    return b.Build();
}

Engine::Mesh Bullet() {
    MeshBuilder b;
    b.Tinted(vec3(1.1f)).Ball({0, 0, 0}, 0.12f, 2, 5);
    return b.Build();
}

// Scenery beyond the playing field, by the names the environments list.
Engine::Mesh Prop(const std::string& name) {
    MeshBuilder b;
    const vec3 green(0.22f, 0.55f, 0.24f), darkGreen(0.15f, 0.4f, 0.2f);
    // The tree names return early with a full-size Tree, leaving the local builder unused.
    if (name == "tree_round") return Tree(true, false);
    if (name == "pine_snowy") return Tree(true, true);
    if (name == "bush") {
        b.Color(green).Ball({0, 0.3f, 0}, 0.45f, 2, 6);
        b.Color(darkGreen).Ball({0.35f, 0.22f, 0.1f}, 0.3f, 2, 5);
    } else if (name == "flowers") {
        const vec3 petals[] = {{0.95f, 0.4f, 0.5f}, {0.98f, 0.9f, 0.3f}, {0.7f, 0.5f, 0.95f}};
        for (int i = 0; i < 5; ++i) {
            // About a fifth of a turn, so the five flowers form a ring. With i % 3 the petal
            // colours go 0, 1, 2, 0, 1.
            float a = static_cast<float>(i) * 1.26f;
            vec3 p(std::cos(a) * 0.35f, 0, std::sin(a) * 0.35f);
            b.Color(green).Box(p + vec3(0, 0.12f, 0), {0.03f, 0.24f, 0.03f});
            b.Color(petals[i % 3]).Ball(p + vec3(0, 0.27f, 0), 0.08f, 2, 5);
        }
    } else if (name == "cactus") {
        const vec3 c(0.3f, 0.6f, 0.3f);
        b.Color(c).Prism({0, 0, 0}, 0.18f, 1.3f, 6);
        b.Color(c).Prism({0.25f, 0.5f, 0}, 0.1f, 0.45f, 5);
        b.Color(c).Box({0.15f, 0.5f, 0}, {0.25f, 0.12f, 0.12f});
    } else if (name == "dune") {
        // The centre lies below the ground, so only a low cap shows, about 1.0 high at a radius of
        // 1.2.
        b.Color(vec3(0.9f, 0.78f, 0.5f)).Ball({0, -0.2f, 0}, 1.2f, 3, 7);
    } else if (name == "stalagmite" || name == "ice_shard") {
        const vec3 c = name == "ice_shard" ? vec3(0.75f, 0.9f, 1.0f) : vec3(0.45f, 0.42f, 0.4f);
        b.Color(c).Cone({0, 0, 0}, 0.35f, 1.4f, 5);
        b.Color(c * 0.9f).Cone({0.35f, 0, 0.15f}, 0.2f, 0.8f, 5);
    } else if (name == "glow_crystal" || name == "crystal") {
        const vec3 c = name == "glow_crystal" ? vec3(0.5f, 0.95f, 0.9f) : vec3(0.75f, 0.55f, 0.95f);
        b.Color(c).Cone({0, 0, 0}, 0.25f, 0.9f, 4);
        b.Color(c * 0.85f).Cone({0.25f, 0, 0.1f}, 0.15f, 0.6f, 4);
        b.Color(c * 0.9f).Cone({-0.2f, 0, -0.1f}, 0.18f, 0.7f, 4);
    } else if (name == "palm") {
        b.Color(kWood).Prism({0, 0, 0}, 0.12f, 1.6f, 5);
        for (int i = 0; i < 5; ++i) {
            // glm::rotate multiplies on the right, so the leaf turns around the trunk's axis
            // before being lifted to its top. The leaf box spans x 0 to 0.9, which keeps its root
            // at the trunk for each of the five 72 degree steps.
            b.Place(glm::rotate(glm::translate(glm::mat4(1.0f), vec3(0, 1.6f, 0)),
                                static_cast<float>(i) * 1.2566f, vec3(0, 1, 0)));
            b.Color(green).Box({0.45f, -0.08f, 0}, {0.9f, 0.05f, 0.28f});
        }
    } else if (name == "fern") {
        for (int i = 0; i < 6; ++i) {
            b.Place(glm::rotate(glm::mat4(1.0f), static_cast<float>(i) * 1.047f, vec3(0, 1, 0)));
            b.Color(darkGreen).Box({0.3f, 0.15f, 0}, {0.6f, 0.04f, 0.16f});
        }
    } else if (name == "lava_pool") {
        b.Color(vec3(0.25f, 0.2f, 0.2f)).Prism({0, 0, 0}, 1.0f, 0.06f, 9);
        // The glowing disc is narrower and starts 0.02 higher, so it stands just above the dark
        // crust and leaves a rim of it visible.
        b.Color(vec3(1.0f, 0.45f, 0.1f)).Prism({0, 0.02f, 0}, 0.8f, 0.06f, 9);
    } else if (name == "charred_stump") {
        b.Color(vec3(0.18f, 0.14f, 0.12f)).Prism({0, 0, 0}, 0.3f, 0.5f, 6);
        b.Color(vec3(0.9f, 0.35f, 0.1f)).Prism({0, 0.5f, 0}, 0.22f, 0.02f, 6);
    } else if (name == "rail_cart") {
        b.Color(vec3(0.45f, 0.35f, 0.28f)).Box({0, 0.45f, 0}, {0.9f, 0.5f, 0.6f});
        for (float x : {-0.3f, 0.3f})
            for (float z : {-0.32f, 0.32f})
                b.Color(kDark).Box({x, 0.15f, z}, {0.22f, 0.22f, 0.05f});
        b.Color(vec3(0.6f, 0.55f, 0.5f)).Ball({0, 0.75f, 0}, 0.25f, 2, 5);
    } else {
        // A name with no branch above gets a plain stone, so a misspelt prop shows up as a rock
        // and not as an error.
        b.Color(kStone).Ball({0, 0.3f, 0}, 0.4f, 2, 5);
    }
    return b.Build();
}

// A side's flag: a pole and a banner in the owner's colour with the side's emblem in white on
// the face the camera sees (-z).
Engine::Mesh EmblemFlag(Emblem emblem) {
    MeshBuilder b;
    b.Color(kWood).Box({0, 0.75f, 0}, {0.06f, 1.5f, 0.06f});
    b.Tinted().Box({0.3f, 1.28f, 0}, {0.56f, 0.44f, 0.04f});
    const vec3 face(0.3f, 1.28f, -0.03f);
    // Stands a flat prism up against the banner. It then spans z -0.03 to -0.01 across the
    // banner's face at -0.02, so the emblem stands out by 0.01 on the -z side.
    const glm::mat4 toFace = glm::translate(glm::mat4(1.0f), face) *
                             glm::rotate(glm::mat4(1.0f), 1.5708f, vec3(1, 0, 0));
    b.Color(vec3(1.0f));
    switch (emblem) {
        case Emblem::Circle:
            b.Place(toFace).Prism({0, 0, 0}, 0.14f, 0.02f, 10);
            break;
        case Emblem::Triangle:
            // The extra turn is applied first, around the prism's own axis, so it spins the
            // triangle within the banner's plane without tilting it.
            b.Place(toFace * glm::rotate(glm::mat4(1.0f), 1.5708f, vec3(0, 1, 0)))
                .Prism({0, 0, 0.02f}, 0.17f, 0.02f, 3);
            break;
        case Emblem::Square:
            b.Box(face + vec3(0, 0, -0.01f), {0.24f, 0.24f, 0.02f});
            break;
        case Emblem::Diamond:
            b.Place(toFace).Prism({0, 0, 0}, 0.17f, 0.02f, 4);
            break;
        case Emblem::None:
            break;
    }
    return b.Build();
}

}  // namespace

// Registration below takes its names from here as well, so a lookup through this function finds
// the mesh that was stored.
const char* EmblemFlagMeshName(Emblem emblem) {
    switch (emblem) {
        case Emblem::Circle:
            return "flag_emblem_circle";
        case Emblem::Triangle:
            return "flag_emblem_triangle";
        case Emblem::Square:
            return "flag_emblem_square";
        case Emblem::Diamond:
            return "flag_emblem_diamond";
        case Emblem::None:
            break;
    }
    // Reached for None, for which BuildGameMeshes registers no flag, so check for it before
    // looking up a mesh.
    return "";
}

void BuildGameMeshes(Engine::RenderLibrary& library) {
    const std::pair<const char*, Style> styles[] = {
        {"military", Style::Military}, {"zombie", Style::Zombie}, {"ships", Style::Ships}};
    const std::pair<const char*, Kind> kinds[] = {{"default", Kind::Default},
                                                  {"attack", Kind::Attack},
                                                  {"defense", Kind::Defense},
                                                  {"universal", Kind::Universal}};
    // Yields 3 * 4 * 3 = 36 meshes with names such as "house_zombie_attack_2". The pattern is
    // assembled here by hand, so code that looks a house up has to spell it the same way.
    for (const auto& [styleName, style] : styles)
        for (const auto& [kindName, kind] : kinds)
            for (int stage = 1; stage <= 3; ++stage)
                library.AddMesh(std::string("house_") + styleName + "_" + kindName + "_" +
                                    std::to_string(stage),
                                House(style, kind, stage));
    // The same shape as "tower_1", since Tower defaults to stage 1, kept under a name without a
    // stage.
    library.AddMesh(kTowerMesh, Tower());
    for (int stage = 1; stage <= 3; ++stage)
        library.AddMesh("tower_" + std::to_string(stage), Tower(stage));
    library.AddMesh(kRocketTowerMesh, RocketTower());
    for (int stage = 1; stage <= 3; ++stage) {
        library.AddMesh(RocketTowerBaseMeshName(stage), RocketTowerBase(stage));
        library.AddMesh(RocketTowerLauncherMeshName(stage), RocketTowerLauncher(stage));
    }
    BuildItemMeshes(library);
    library.AddMesh(kResourceMesh, Resource());
    library.AddMesh(kGoldPieceMesh, GoldPiece());
    for (int t = 0; t < 4; ++t) library.AddMesh(WarriorMeshName(t), Warrior(static_cast<Kind>(t)));

    for (Emblem e : {Emblem::Circle, Emblem::Triangle, Emblem::Square, Emblem::Diamond})
        library.AddMesh(EmblemFlagMeshName(e), EmblemFlag(e));

    library.AddMesh(kMineMesh, Mine());
    library.AddMesh(kWallElementMesh, WallElement());
    library.AddMesh(kSheepMesh, Sheep());
    library.AddMesh(kRocketMesh, Rocket());
    library.AddMesh(kBulletMesh, Bullet());
    // A new prop needs an entry here and a branch in Prop: without the entry it is not stored,
    // without the branch it is a stone.
    for (const char* prop :
         {"tree_round", "bush", "flowers", "cactus", "dune", "stalagmite", "glow_crystal", "palm",
          "fern", "lava_pool", "charred_stump", "rail_cart", "crystal", "pine_snowy", "ice_shard"})
        library.AddMesh(PropMeshName(prop), Prop(prop));

    library.AddMesh(kSmallObstacleMesh, Rock(false));
    library.AddMesh(kBigObstacleMesh, Rock(true));
    // Each environment's obstacles: rocks where it is bare, trees where it grows.
    const std::pair<const char*, int> themes[] = {{"meadow", 1}, {"frost", 2},  {"ember", 0},
                                                  {"ore", 0},    {"canopy", 1}, {"shadow", 0},
                                                  {"dusk", 0}};
    for (const auto& [theme, trees] : themes) {
        std::string t(theme);
        // The theme's number is 0 for a rock, 1 for a round tree and 2 for a snowy pine, so
        // "frost" gets Tree(false, true). It affects just the small obstacle; the big one is a
        // rock in each theme.
        library.AddMesh("obstacle_small_" + t, trees ? Tree(false, trees == 2) : Rock(false));
        library.AddMesh("obstacle_big_" + t, Rock(true));
    }
    Engine::MeshBuilder ground;
    // The ground has no colour of its own, so the tint given when it is drawn decides how it
    // looks.
    ground.Tinted().Quad({0, 0, 0}, 1.0f, 1.0f);
    library.AddMesh(kGroundMesh, ground.Build());
}

}  // namespace Game::Art
