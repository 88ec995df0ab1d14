/*
 * Draws mines, walls and sheep as meshes with ground shadows and adds them to the context's item
 * count. Mines and walls are drawn here only while their object lacks the matching gameplay
 * component, so they are not drawn twice. Sheep work the other way round: the herd's SheepMove
 * children supply the positions, and a herd without such children draws nothing.
 */
#include "game/art/draw/ItemDrawers.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/DrawContext.h"
#include "game/art/GameMeshes.h"
#include "game/art/draw/DrawHelpers.h"
#include "game/houses/DestroyedWallItem.h"
#include "game/houses/MineItem.h"
#include "game/items/SheepMove.h"
#include "game/levels/AuthoredComponents.h"

namespace Game::Art {

void MineDrawer::DrawKind(Levels::AuthoredMine& mine, DrawContext& context) {
    // A playing mine shows through its own mesh renderer.
    if (!mine.GetGameObject().ActiveInHierarchy() ||
        mine.GetGameObject().GetComponent<Houses::MineItem>())
        return;
    ++context.counts.items;
    const Engine::Transform& t = mine.GetTransform();
    context.frame.AddMesh(context.library.MeshId(kMineMesh), t.LocalToWorldMatrix(),
                          glm::vec4(1.0f));
    context.frame.shadows.push_back({t.Position(), 0.45f, 0.2f});
}

void WallDrawer::DrawKind(Levels::AuthoredWall& wall, DrawContext& context) {
    if (!wall.GetGameObject().ActiveInHierarchy() ||
        wall.GetGameObject().GetComponent<Houses::DestroyedWallItem>())
        return;
    const int element = context.library.MeshId(kWallElementMesh);
    const Engine::Transform& t = wall.GetTransform();
    // The floor of 0.2 keeps the elements apart when the authored spacing is zero or negative.
    // With a spacing of 0.5 and hp 3 they stand at heights 0, 0.5 and 1.0.
    const float step = std::max(wall.data.addedPosByOneElement, 0.2f);
    for (int i = 0; i < wall.data.hp; ++i) {
        ++context.counts.items;
        context.frame.AddMesh(
            element,
            t.LocalToWorldMatrix() *
                glm::translate(glm::mat4(1.0f), glm::vec3(0, step * static_cast<float>(i), 0)),
            glm::vec4(1.0f));
    }
    context.frame.shadows.push_back({t.Position() + kShadowShift, 1.0f, 0.22f});
}

void SheepHerdDrawer::DrawKind(Levels::AuthoredSheepHerd& herd, DrawContext& context) {
    if (!herd.GetGameObject().ActiveInHierarchy()) return;
    const int sheep = context.library.MeshId(kSheepMesh);
    // The sheep themselves, where the herd put them: grazing with a slow nod, walking with a
    // quick hop, no shadow while a blast has them.
    for (const Items::SheepMove* s :
         herd.GetGameObject().GetComponentsInChildren<Items::SheepMove>()) {
        ++context.counts.items;
        const Engine::Transform& t = s->GetTransform();
        // 6.28 is about one full turn, so an idle phase of 0.5 puts a sheep half a cycle away from
        // one at 0.
        const float phase = s->IdlePhase() * 6.28f;
        // The absolute value turns the walking wave into hops that stay at or above the ground, up
        // to 0.12. The idle nod swings 0.04 both ways.
        const float lift = s->IsMoving() ? 0.12f * std::abs(std::sin(context.time * 12.0f + phase))
                                         : 0.04f * std::sin(context.time * 2.0f + phase);
        context.frame.AddMesh(
            sheep,
            t.LocalToWorldMatrix() * glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, lift, 0.0f)),
            glm::vec4(1.0f));
        if (!s->IsBlownUp()) context.frame.shadows.push_back({t.Position(), 0.35f, 0.2f});
    }
}

}  // namespace Game::Art
