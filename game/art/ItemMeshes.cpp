#include "game/art/ItemMeshes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderLibrary.h"
#include "game/MeshNames.h"

namespace Game::Art {
namespace {

using Engine::MeshBuilder;
using glm::vec3;

const vec3 kStone{0.62f, 0.62f, 0.6f};
const vec3 kDarkStone{0.48f, 0.47f, 0.46f};
const vec3 kWood{0.45f, 0.3f, 0.18f};
const vec3 kIron{0.25f, 0.26f, 0.28f};

// A keep on a wide plinth with battlements; turrets and the flag are drawn on their own.
Engine::Mesh FortressKeep() {
    MeshBuilder b;
    b.Color(kDarkStone).Box({0, 0.15f, 0}, {3.0f, 0.3f, 3.0f});
    b.Color(kStone).Box({0, 0.9f, 0}, {2.2f, 1.3f, 2.2f});
    for (float x : {-0.9f, -0.3f, 0.3f, 0.9f}) {
        b.Color(kStone).Box({x, 1.68f, 1.0f}, {0.3f, 0.26f, 0.2f});
        b.Color(kStone).Box({x, 1.68f, -1.0f}, {0.3f, 0.26f, 0.2f});
        b.Color(kStone).Box({1.0f, 1.68f, x}, {0.2f, 0.26f, 0.3f});
        b.Color(kStone).Box({-1.0f, 1.68f, x}, {0.2f, 0.26f, 0.3f});
    }
    // The owner's band and the gate.
    b.Tinted().Box({0, 1.5f, 0}, {2.24f, 0.12f, 2.24f});
    b.Color(kWood).Box({0, 0.55f, 1.11f}, {0.6f, 0.8f, 0.04f});
    return b.Build();
}

// On the pole's foot; the cloth takes the flag material's colour.
Engine::Mesh FortressFlag() {
    MeshBuilder b;
    b.Color(kWood).Box({0, 0.6f, 0}, {0.07f, 1.2f, 0.07f});
    b.Tinted().Box({0.3f, 1.0f, 0}, {0.55f, 0.35f, 0.04f});
    b.Tinted(vec3(0.8f)).Box({0.45f, 0.88f, 0}, {0.25f, 0.12f, 0.045f});
    return b.Build();
}

// A round turret whose barrel points along +z, the way it looks at its target.
Engine::Mesh FortressTurret() {
    MeshBuilder b;
    b.Color(kStone).Prism({0, 0, 0}, 0.32f, 0.3f, 8);
    b.Tinted(vec3(0.85f)).Ball({0, 0.38f, 0}, 0.26f, 2, 7);
    b.Place(
        glm::rotate(glm::translate(glm::mat4(1.0f), vec3(0, 0.4f, 0.1f)), 1.5708f, vec3(1, 0, 0)));
    b.Color(kIron).Prism({0, 0, 0}, 0.07f, 0.45f, 6);
    return b.Build();
}

// A rounded cube: the plain warrior's size, softer, with a face; the type on top.
Engine::Mesh Jelly(int type) {
    MeshBuilder b;
    b.Tinted(vec3(0.7f)).Ball({0, 0.24f, 0}, 0.27f, 3, 7);
    b.Tinted(vec3(0.95f)).Ball({0, 0.3f, 0}, 0.2f, 2, 6);
    for (float x : {-0.08f, 0.08f}) b.Color(vec3(0.1f)).Decal({x, 0.33f, 0.265f}, 0.06f, 0.08f);
    if (type == 1) {
        // Attack: two horns.
        for (float x : {-0.14f, 0.14f}) b.Color(vec3(0.95f)).Cone({x, 0.44f, 0}, 0.06f, 0.18f, 4);
    } else if (type == 2) {
        // Defense: a helmet in its own grey.
        b.Color(kStone).Box({0, 0.48f, 0}, {0.36f, 0.08f, 0.36f});
        b.Color(kStone).Box({0, 0.26f, 0.27f}, {0.3f, 0.26f, 0.04f});
    }
    return b.Build();
}

// Faces +x; wings across z. Tinted so it wears the striker's colour.
Engine::Mesh Plane() {
    MeshBuilder b;
    b.Place(glm::rotate(glm::mat4(1.0f), -1.5708f, vec3(0, 0, 1)));
    b.Color(vec3(0.8f, 0.82f, 0.85f)).Prism({0, -0.9f, 0}, 0.2f, 1.8f, 8);
    b.Color(vec3(0.8f, 0.82f, 0.85f)).Cone({0, 0.9f, 0}, 0.2f, 0.35f, 8);
    b.ResetPlace();
    b.Tinted().Box({0.1f, 0, 0}, {0.5f, 0.06f, 2.4f});
    b.Tinted().Box({-0.8f, 0.05f, 0}, {0.3f, 0.05f, 0.9f});
    b.Color(vec3(0.8f, 0.82f, 0.85f)).Box({-0.8f, 0.3f, 0}, {0.3f, 0.5f, 0.05f});
    return b.Build();
}

// Nose down, fins up.
Engine::Mesh Bomb() {
    MeshBuilder b;
    b.Color(kIron).Ball({0, 0, 0}, 0.35f, 3, 8);
    b.Color(kIron).Cone({0, -0.6f, 0}, 0.25f, 0.3f, 8);
    b.Color(vec3(0.9f, 0.75f, 0.2f)).Prism({0, 0.2f, 0}, 0.2f, 0.25f, 8);
    for (float a : {0.0f, 1.5708f})
        b.Place(glm::rotate(glm::mat4(1.0f), a, vec3(0, 1, 0)))
            .Color(vec3(0.85f, 0.15f, 0.1f))
            .Box({0, 0.55f, 0}, {0.6f, 0.3f, 0.04f});
    return b.Build();
}

// A flat fire ring and a rising ball: what stays in sight while the level drains.
Engine::Mesh Blast() {
    MeshBuilder b;
    b.Color(vec3(0.25f, 0.2f, 0.18f)).Prism({0, 0, 0}, 1.6f, 0.03f, 12);
    b.Color(vec3(1.0f, 0.55f, 0.1f)).Prism({0, 0.03f, 0}, 1.2f, 0.12f, 12);
    b.Color(vec3(1.0f, 0.8f, 0.25f)).Ball({0, 0.7f, 0}, 0.8f, 3, 8);
    b.Color(vec3(1.0f, 0.95f, 0.6f)).Ball({0, 0.8f, 0}, 0.5f, 2, 7);
    b.Color(vec3(0.35f, 0.32f, 0.3f)).Ball({0.2f, 1.6f, 0.1f}, 0.55f, 2, 7);
    return b.Build();
}

}  // namespace

void BuildItemMeshes(Engine::RenderLibrary& library) {
    library.AddMesh(MeshNames::kFortressMesh, FortressKeep());
    library.AddMesh(MeshNames::kFortressFlagMesh, FortressFlag());
    library.AddMesh(MeshNames::kFortressTurretMesh, FortressTurret());
    for (int t = 0; t < 3; ++t) library.AddMesh(MeshNames::JellyMeshName(t), Jelly(t));
    library.AddMesh(MeshNames::kPlaneMesh, Plane());
    library.AddMesh(MeshNames::kBombMesh, Bomb());
    library.AddMesh(MeshNames::kBlastMesh, Blast());
}

}  // namespace Game::Art
