#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Camera;
class RenderLibrary;
struct RenderFrame;

// Shows a library mesh at its object's transform. The colour comes from the named material
// when the library knows it, else from color.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::string meshName, std::string materialName = {})
        : mesh(std::move(meshName)), material(std::move(materialName)) {}

    std::string mesh;
    std::string material;
    glm::vec4 color{1.0f};
    // Radius of the blob shadow under it; 0 for none.
    float shadowRadius = 0.0f;
};

// The camera's matrices and position into the frame.
void SetFrameCamera(RenderFrame& frame, const Camera& camera);

// Every active, enabled MeshRenderer of the world's loaded scenes (templates excluded).
void CollectMeshRenderers(World& world, const RenderLibrary& library, RenderFrame& frame);

}  // namespace Engine
