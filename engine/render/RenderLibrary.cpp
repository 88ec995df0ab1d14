/*
 * Stores meshes and materials under names, with mesh ids being positions in vectors that only
 * grow.
 */
#include "engine/render/RenderLibrary.h"

namespace Engine {

int RenderLibrary::AddMesh(const std::string& name, Mesh mesh) {
    ++revision_;
    if (auto it = meshIds_.find(name); it != meshIds_.end()) {
        // Overwriting in place keeps ids already handed out valid; the raised revision is what
        // tells of the new content.
        meshes_[static_cast<std::size_t>(it->second)] = std::move(mesh);
        return it->second;
    }
    int id = static_cast<int>(meshes_.size());
    meshes_.push_back(std::move(mesh));
    // names_ must grow in step with meshes_, since the same id indexes both.
    names_.push_back(name);
    meshIds_.emplace(name, id);
    return id;
}

int RenderLibrary::MeshId(std::string_view name) const {
    auto it = meshIds_.find(std::string(name));
    return it == meshIds_.end() ? -1 : it->second;
}

void RenderLibrary::SetMaterial(const std::string& name, Material material) {
    materials_[name] = material;
}

const Material* RenderLibrary::FindMaterial(std::string_view name) const {
    auto it = materials_.find(std::string(name));
    return it == materials_.end() ? nullptr : &it->second;
}

}  // namespace Engine
