/*
 * Tests small helpers for layer masks, object activation, empty text and the pop-in of a panel.
 * Only the pop-in runs over several frames, and it is stepped with game time stopped.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/other/Extensions.h"
#include "support/other/StringExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

TEST(Extensions, LayerMaskToLayer) {
    struct Case {
        int mask;
        int layer;
    };
    // The result is the index of the highest set bit: (1 << 3) | (1 << 5) is 40, which gives 5.
    // Zero has no set bit and gives -1, and so do both masks with the sign bit set.
    const Case cases[] = {
        {1 << 0, 0},   {1 << 8, 8}, {(1 << 3) | (1 << 5), 5},  // several layers: the highest
        {1 << 30, 30}, {0, -1},     {INT_MIN, -1},             // the top bit alone
        {-1, -1},                                              // every layer, top bit included
    };
    for (const Case& c : cases)
        EXPECT_EQ(Other::Extensions::LayerMaskToLayer(c.mask), c.layer) << "mask " << c.mask;
}

TEST(Extensions, SetActiveSwitchesTheComponentsObject) {
    Engine::World world;
    auto& object = world.CreateGameObject("Label");
    auto& component = object.AddComponent<Engine::Component>();
    // The call takes a component, but the flag that changes is the one on its object.
    Other::Extensions::SetActive(component, false);
    EXPECT_FALSE(object.ActiveSelf());
    Other::Extensions::SetActive(component, true);
    EXPECT_TRUE(object.ActiveSelf());
}

TEST(StringExtensions, IsNullOrEmpty) {
    const char* none = nullptr;
    EXPECT_TRUE(Other::StringExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(Other::StringExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(Other::StringExtensions::IsNullOrEmpty(std::string()));
    // A space counts as content; only null and zero length are empty.
    EXPECT_FALSE(Other::StringExtensions::IsNullOrEmpty(" "));
    EXPECT_FALSE(Other::StringExtensions::IsNullOrEmpty(std::string("x")));
}

}  // namespace

namespace {

TEST(Extensions, ShowObjectFromScalePopsInOnRealTime) {
    Engine::World world;
    auto& panel = world.CreateGameObject("Panel");
    panel.SetActive(false);
    world.GetTime().SetTimeScale(0.0f);  // a tutorial popup has stopped game time
    Other::Extensions::ShowObjectFromScale(panel);
    EXPECT_TRUE(panel.ActiveSelf());
    // The scale is zero before the first frame runs, so the panel does not show at full size for a
    // moment.
    EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(0.0f));

    bool overshot = false;
    // Thirty steps of 0.01 make 0.3 s, within which the animation must have settled at exactly 1.
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(0.01);
        overshot = overshot || panel.GetTransform().LocalScale().x > 1.0f;
    }
    EXPECT_TRUE(overshot);  // out-back passes its end before settling
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().z, 1.0f);
}

}  // namespace
