#include <gtest/gtest.h>

#include "engine/render/Viewport.h"

namespace Engine {
namespace {

TEST(Letterbox, KeepsThePortraitAspectCentredOnAnyShape) {
    struct Case {
        int fbW, fbH;
        Viewport expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exact
        {1080, 1920, {0, 0, 1080, 1920}},   // high-DPI framebuffer of the same window
        {1920, 1080, {656, 0, 607, 1080}},  // landscape: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller: bars top and bottom
        {1, 1, {0, 0, 1, 1}},
        {0, 960, {0, 0, 0, 0}},  // iconified
    };
    for (const Case& c : cases) {
        Viewport v = Letterbox(c.fbW, c.fbH);
        EXPECT_EQ(v.x, c.expected.x) << c.fbW << "x" << c.fbH;
        EXPECT_EQ(v.y, c.expected.y) << c.fbW << "x" << c.fbH;
        EXPECT_EQ(v.width, c.expected.width) << c.fbW << "x" << c.fbH;
        EXPECT_EQ(v.height, c.expected.height) << c.fbW << "x" << c.fbH;
    }
}

TEST(WindowToViewport, FlipsYScalesForHighDpiAndRemovesTheBars) {
    // A 540 x 960 window with a 2x framebuffer: the top-left corner is the screen's top.
    Viewport full{0, 0, 1080, 1920};
    EXPECT_EQ(WindowToViewport({0, 0}, {540, 960}, {1080, 1920}, full), glm::vec2(0, 1920));
    EXPECT_EQ(WindowToViewport({270, 960}, {540, 960}, {1080, 1920}, full), glm::vec2(540, 0));

    // A landscape window: the game starts 656 pixels in.
    Viewport boxed = Letterbox(1920, 1080);
    glm::vec2 p = WindowToViewport({656 + 10, 1080 - 20}, {1920, 1080}, {1920, 1080}, boxed);
    EXPECT_EQ(p, glm::vec2(10, 20));
    EXPECT_LT(WindowToViewport({5, 5}, {1920, 1080}, {1920, 1080}, boxed).x, 0.0f);
}

TEST(CanvasScale, IsTheSmallerRatioToTheReferenceCanvas) {
    EXPECT_FLOAT_EQ(CanvasScale(540, 960), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScale(1080, 3000), 1.0f);
    EXPECT_FLOAT_EQ(CanvasScale(2160, 1920), 1.0f);
}

}  // namespace
}  // namespace Engine
