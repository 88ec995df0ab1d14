/*
 * Tests the meshes put together by MeshBuilder and the grouping of mesh instances into batches for
 * a frame. The builder chains calls that set colour and placement for the parts added after them,
 * and Build returns the finished mesh. RenderLibrary hands out the ids by which RenderFrame
 * collects instances, one batch per mesh.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"

namespace Engine {
namespace {

// A face whose normal points into its solid would be culled from outside and lit from behind.
void ExpectOutwardFaces(const Mesh& mesh, const glm::vec3& inside) {
    ASSERT_FALSE(mesh.Empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        // The vector from the inside point to the triangle's centre leads out of the solid, so an
        // outward normal has a positive dot product with it. This relies on the caller choosing a
        // point within the shape.
        EXPECT_GT(glm::dot(a.normal, centroid - inside), 0.0f) << "triangle " << i / 3;
        EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
    }
}

TEST(MeshBuilder, EveryShapeFacesOutwards) {
    ExpectOutwardFaces(MeshBuilder().Box({1, 2, 3}, {2, 1, 4}).Build(), {1, 2, 3});
    ExpectOutwardFaces(MeshBuilder().Prism({0, 0, 0}, 1.0f, 2.0f, 7).Build(), {0, 1, 0});
    ExpectOutwardFaces(MeshBuilder().Cone({0, 0, 0}, 1.0f, 2.0f, 5).Build(), {0, 0.5f, 0});
    ExpectOutwardFaces(MeshBuilder().Gable({0, 0, 0}, 2.0f, 3.0f, 1.0f).Build(), {0, 0.3f, 0});
    ExpectOutwardFaces(MeshBuilder().Ball({0, 1, 0}, 1.0f, 4, 6).Build(), {0, 1, 0});
    Mesh quad = MeshBuilder().Quad({0, 0, 0}, 2.0f, 2.0f).Build();
    // A flat quad has no inside to measure from, so its normals are only checked to point up.
    for (const Vertex& v : quad.vertices) EXPECT_GT(v.normal.y, 0.99f);
}

TEST(MeshBuilder, PlacementAndColourApplyToTheNextParts) {
    MeshBuilder b;
    b.Color({1, 0, 0}).Box({0, 0, 0}, {1, 1, 1});
    b.Tinted().Place(glm::translate(glm::mat4(1.0f), {10, 0, 0})).Box({0, 0, 0}, {1, 1, 1});
    Mesh m = b.Build();
    // Flat quads share their corners: four a face.
    ASSERT_EQ(m.vertices.size(), 48u);
    // Two boxes of six faces: four corners a face make 48 vertices, and two triangles a face make
    // 72 indices.
    ASSERT_EQ(m.indices.size(), 72u);
    for (std::size_t i = 0; i < 24; ++i) {
        // Color leaves the fourth component at 0, and Tinted sets it to 1 for the parts that
        // follow.
        EXPECT_EQ(m.vertices[i].color, glm::vec4(1, 0, 0, 0));
        EXPECT_LT(m.vertices[i].position.x, 1.0f);
    }
    for (std::size_t i = 24; i < 48; ++i) {
        EXPECT_EQ(m.vertices[i].color.w, 1.0f);
        EXPECT_GT(m.vertices[i].position.x, 9.0f);
    }
}

TEST(RenderFrame, InstancesOfOneMeshShareABatchAcrossClears) {
    RenderLibrary library;
    int cube = library.AddMesh("cube", MeshBuilder().Box({0, 0, 0}, {1, 1, 1}).Build());
    int ball = library.AddMesh("ball", MeshBuilder().Ball({0, 0, 0}, 1).Build());
    EXPECT_EQ(library.AddMesh("cube", Mesh{}), cube) << "a replaced mesh keeps its id";
    EXPECT_EQ(library.MeshId("none"), -1);

    RenderFrame frame;
    // The second round shows that Clear drops the old instances; otherwise the count would reach
    // 2000.
    for (int round = 0; round < 2; ++round) {
        frame.Clear();
        for (int i = 0; i < 1000; ++i) frame.AddMesh(i % 2 ? cube : ball, glm::mat4(1.0f), {});
        frame.AddMesh(-1, glm::mat4(1.0f), {});  // unknown meshes are dropped
        EXPECT_EQ(frame.batches.size(), 2u);
        EXPECT_EQ(frame.InstanceCount(), 1000u);
        ASSERT_NE(frame.FindBatch(cube), nullptr);
        // Odd numbers go to the cube and even ones to the ball, 500 each.
        EXPECT_EQ(frame.FindBatch(cube)->instances.size(), 500u);
    }
}

}  // namespace
}  // namespace Engine
