/*
 * Checks that CameraFraming places a camera so that a world-space box fits the usable part of the
 * screen. Each test sets the screen size, aims the camera, sets the box and insets, and only then
 * calls Fit, which works from that state. The result is judged by projecting box corners back
 * through the camera and comparing pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFraming.h"

namespace Engine {
namespace {

// Sizes are pixels with y growing upwards. The notched phone's rect {0, 102, 1170, 2289} spans y
// 102 to 2391 of 2532, which leaves 102 pixels free below and 141 above.
struct Shape {
    int width, height;
    ScreenRect safe;  // width 0: the whole screen
};

// Phones both ways up, a tablet, a desktop window, a notched phone.
const Shape kShapes[] = {
    {390, 844, {}},   {844, 390, {}}, {768, 1024, {}},
    {1920, 1080, {}}, {540, 960, {}}, {1170, 2532, {0, 102, 1170, 2289}},
};

TEST(CameraFraming, KeepsEveryCornerInsideTheSafeAreaAndTouchesItsTighterSides) {
    for (const Shape& s : kShapes) {
        World world;
        Input& input = world.GetInput();
        input.SetScreenSize(s.width, s.height);
        if (s.safe.width > 0) input.SetSafeArea(s.safe);
        GameObject& go = world.CreateGameObject("cam");
        Camera& camera = go.AddComponent<Camera>();
        go.GetTransform().SetPosition({0, 30, -14});
        go.GetTransform().LookAt({0, 0, 1});
        CameraFraming& framing = go.AddComponent<CameraFraming>();
        framing.insets = glm::vec4(0.0f);
        // Off centre, so centring is checked too.
        framing.area = {{-6.0f, 0.0f, -15.0f}, {14.0f, 3.0f, 21.0f}};
        framing.Fit();

        const ScreenRect safe = input.SafeArea();
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        // The three low bits of i choose min or max for x, y and z, which visits the 8 corners
        // once. For example i = 5 takes max x, min y and max z: (14, 0, 21).
        for (int i = 0; i < 8; ++i) {
            const Box& a = framing.area;
            glm::vec3 p((i & 1) ? a.max.x : a.min.x, (i & 2) ? a.max.y : a.min.y,
                        (i & 4) ? a.max.z : a.min.z);
            glm::vec3 sp = camera.WorldToScreenPoint(p);
            // A corner behind the camera could still project to pixels inside the safe area, so
            // its depth is checked as well.
            EXPECT_GT(sp.z, 0.0f);
            left = std::min(left, sp.x), right = std::max(right, sp.x);
            bottom = std::min(bottom, sp.y), top = std::max(top, sp.y);
        }
        SCOPED_TRACE(::testing::Message() << s.width << " x " << s.height);
        const float eps = 0.5f;
        EXPECT_GE(left, safe.x - eps);
        EXPECT_LE(right, safe.x + safe.width + eps);
        EXPECT_GE(bottom, safe.y - eps);
        EXPECT_LE(top, safe.y + safe.height + eps);
        // Tight on one axis: the area is as large as the screen lets it be.
        const bool fillsWidth = right - left > safe.width - 2.0f;
        const bool fillsHeight = top - bottom > safe.height - 2.0f;
        // One axis is enough, because box and screen rarely share an aspect ratio and the other
        // axis then keeps spare room.
        EXPECT_TRUE(fillsWidth || fillsHeight);
    }
}

TEST(CameraFraming, FollowsTheAreaSourceAndTheInsets) {
    World world;
    world.GetInput().SetScreenSize(1080, 1920);
    GameObject& go = world.CreateGameObject("cam");
    Camera& camera = go.AddComponent<Camera>();
    go.GetTransform().SetPosition({0, 30, -14});
    go.GetTransform().LookAt({0, 0, 1});
    CameraFraming& framing = go.AddComponent<CameraFraming>();
    // The fourth inset is the top one: 300 lowers the limit for the corners below from 1920 to
    // 1620.
    framing.insets = {0.0f, 0.0f, 0.0f, 300.0f};
    framing.areaSource = [] { return Box{{-4, 0, -4}, {4, 1, 4}}; };
    // The camera starts about 33.1 units from the origin, so ending below 25 shows that Fit moved
    // it closer.
    framing.Fit();
    for (glm::vec3 corner : {glm::vec3(-4, 1, 4), glm::vec3(4, 1, 4)})
        EXPECT_LE(camera.WorldToScreenPoint(corner).y, 1920.0f - 300.0f + 0.5f);
    // The small area is seen from closer than the default one would be.
    EXPECT_LT(glm::length(go.GetTransform().Position()), 25.0f);
}

}  // namespace
}  // namespace Engine
