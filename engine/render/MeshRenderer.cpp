/*
 * Copies the camera and the visible mesh components of a world into a RenderFrame. Mesh and
 * material names are looked up at each collection, so a changed material shows in the next frame
 * built. Neither function clears the frame, so the caller must do that between frames or instances
 * pile up.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"

namespace Engine {

void SetFrameCamera(RenderFrame& frame, const Camera& camera) {
    frame.view = camera.ViewMatrix();
    frame.projection = camera.ProjectionMatrix();
    frame.cameraPosition = camera.GetTransform().Position();
}

void CollectMeshRenderers(World& world, const RenderLibrary& library, RenderFrame& frame) {
    for (Scene* scene : world.LoadedScenes()) {
        if (scene->IsDormant()) continue;
        for (GameObject* root : scene->RootObjects())
            for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) {
                if (!r->IsActiveAndEnabled()) continue;
                int id = library.MeshId(r->mesh);
                // An unknown mesh name skips the shadow as well.
                if (id < 0) continue;
                const Material* m = library.FindMaterial(r->material);
                const Transform& t = r->GetTransform();
                frame.AddMesh(id, t.LocalToWorldMatrix(), m ? m->color : r->color);
                // The shadow follows the x scale alone: radius 0.5 on an object scaled by 2 in x
                // gives 1.0.
                if (r->shadowRadius > 0.0f)
                    frame.shadows.push_back({t.Position(), r->shadowRadius * t.LossyScale().x});
            }
    }
}

}  // namespace Engine
