#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

// color.rgb is the vertex's own colour; color.a is how much the material's colour tints it
// (0: fixed detail such as a white wall, 1: takes the owner's colour). One mesh can so show an
// owner-coloured roof over plain walls and still draw in a single instanced call.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
};

// Triangles built in code; what the renderer uploads once.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
};

// Low-poly shapes with flat normals. Every shape goes through the current placement matrix, so
// a builder can stack parts (walls, roof, chimney) into one mesh.
class MeshBuilder {
public:
    // Colour and tint of the parts added next.
    MeshBuilder& Color(const glm::vec3& rgb, float tint = 0.0f);
    MeshBuilder& Tinted(const glm::vec3& shade = glm::vec3(1.0f)) { return Color(shade, 1.0f); }
    MeshBuilder& Place(const glm::mat4& placement) {
        placement_ = placement;
        return *this;
    }
    MeshBuilder& ResetPlace() { return Place(glm::mat4(1.0f)); }

    // An axis-aligned box of the given full size, centred on center.
    MeshBuilder& Box(const glm::vec3& center, const glm::vec3& size);
    // An upright prism of `sides` sides (a cylinder when many), base at baseY.
    MeshBuilder& Prism(const glm::vec3& baseCenter, float radius, float height, int sides);
    // An upright cone or pyramid: radius at the base, a point at the top.
    MeshBuilder& Cone(const glm::vec3& baseCenter, float radius, float height, int sides);
    // A gable roof over a footprint of width (x) by depth (z), ridge along z.
    MeshBuilder& Gable(const glm::vec3& baseCenter, float width, float depth, float height);
    // A faceted ball.
    MeshBuilder& Ball(const glm::vec3& center, float radius, int rings = 4, int segments = 6);
    // A flat upward quad at height y (ground, decals).
    MeshBuilder& Quad(const glm::vec3& center, float width, float depth);
    // A flat quad facing +z (a face painted on the front of a shape).
    MeshBuilder& Decal(const glm::vec3& center, float width, float height);

    Mesh Build() const { return mesh_; }
    const Mesh& Current() const { return mesh_; }

private:
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    void QuadFace(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);

    Mesh mesh_;
    glm::mat4 placement_{1.0f};
    glm::vec4 color_{1.0f, 1.0f, 1.0f, 0.0f};
};

}  // namespace Engine
