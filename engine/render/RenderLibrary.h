#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace Engine {

// A material is a colour the mesh's tinted parts take.
struct Material {
    glm::vec4 color{1.0f};
};

// Meshes and materials by name: filled once by the game's procedural art, read by whoever
// builds a frame. Mesh ids are stable indexes, so a GPU backend can upload mesh i once.
class RenderLibrary {
public:
    // Replaces a mesh of the same name (its id stays).
    int AddMesh(const std::string& name, Mesh mesh);
    // -1 when unknown.
    int MeshId(std::string_view name) const;
    const Mesh& GetMesh(int id) const { return meshes_[static_cast<std::size_t>(id)]; }
    const std::string& MeshName(int id) const { return names_[static_cast<std::size_t>(id)]; }
    int MeshCount() const { return static_cast<int>(meshes_.size()); }
    // Bumped by every AddMesh, so an uploader knows when to look again.
    int Revision() const { return revision_; }

    void SetMaterial(const std::string& name, Material material);
    // nullptr when unknown.
    const Material* FindMaterial(std::string_view name) const;

private:
    std::vector<Mesh> meshes_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> meshIds_;
    std::unordered_map<std::string, Material> materials_;
    int revision_ = 0;
};

}  // namespace Engine
