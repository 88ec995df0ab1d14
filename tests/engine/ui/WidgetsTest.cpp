/*
 * Taps real widgets in a World and checks what they report, then checks row splitting, particles
 * and the icon atlas by calling them directly. The fixture fixes the screen at the canvas's
 * reference size, so a canvas point can be pushed as a pointer position unscaled. A tap travels
 * through the input queue and a world step to the widget, whose subscribers fill locals that the
 * test then reads. Particles are moved by hand with Advance, so no world step is involved there.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiChecks.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiRandom.h"

namespace Engine {
namespace {

struct WidgetFixture : ::testing::Test {
    // Must stay the first member: GameObject::Create is given no world, so one has to exist before
    // root and canvas are initialized.
    World world;
    GameObject& root = GameObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();

    WidgetFixture() { world.GetInput().SetScreenSize(1080, 1920); }

    // An element with an image at a canvas point (the reference screen: units are pixels).
    template <class T>
    T& Tappable(glm::vec2 centre, glm::vec2 size) {
        GameObject& o = GameObject::Create("Tappable", &root);
        auto& r = o.AddComponent<RectTransform>();
        // Anchoring to the canvas's zero corner makes anchoredPosition a plain canvas point. The
        // pivot keeps its default, which the tap distances below take to be the middle.
        r.Anchor({0, 0});
        r.sizeDelta = size;
        r.anchoredPosition = centre;
        o.AddComponent<Image>();
        return o.AddComponent<T>();
    }
    // Press and release each get their own step, so the widget sees them in separate frames and
    // its subscribers have run when this returns.
    void Tap(glm::vec2 p) {
        world.GetInput().PushPointerDown(p);
        world.Step(1.0 / 60.0);
        world.GetInput().PushPointerUp(p);
        world.Step(1.0 / 60.0);
    }
};

TEST_F(WidgetFixture, ToggleFlipsOnEachTapShowsItsCheckmarkAndRestoresSilently) {
    Toggle& toggle = Tappable<Toggle>({300, 300}, {200, 200});
    GameObject& check = GameObject::Create("Check", &toggle.GetGameObject());
    toggle.graphic = check;
    // Starts from off before anyone subscribes, so the two taps must give exactly true, then
    // false.
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> values;
    int clicks = 0;
    auto a = toggle.OnValueChanged().Subscribe([&](bool on) { values.push_back(on); });
    auto b = toggle.OnClick().Subscribe([&](Unit) { ++clicks; });

    Tap({300, 300});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.ActiveSelf());
    Tap({300, 300});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.ActiveSelf());
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 2);

    toggle.SetIsOnWithoutNotify(true);  // a stored setting: no event
    toggle.SetIsOn(true);               // no change: no event
    EXPECT_EQ(values.size(), 2u);
    // Restoring silently skips the event but still has to switch the checkmark, which the second
    // tap had hidden.
    EXPECT_TRUE(check.ActiveSelf());

    // Locked while on: a tap that still got through would turn it off.
    toggle.interactable = false;
    Tap({300, 300});
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(WidgetFixture, SmallButtonsTakeAFingerSizedTapAndTheCheckFindsTheRest) {
    Button& small = Tappable<Button>({500, 500}, {60, 60});
    int clicks = 0;
    auto s = small.OnClick().Subscribe([&](Unit) { ++clicks; });
    // The hit square is centred on the button and reaches 144 / 2 = 72 units each way, so 70 is a
    // hit and 75 a miss.
    Tap({500 + 70, 500});  // outside the drawn 60 x 60, inside 144 x 144
    EXPECT_EQ(clicks, 1);
    Tap({500 + 75, 500});  // past half of 144
    EXPECT_EQ(clicks, 1);
    // A big button is not shrunk to the minimum.
    Button& big = Tappable<Button>({500, 1200}, {400, 200});
    EXPECT_FLOAT_EQ(big.HitRect().Size().x, 400.0f);
    // Judged by the area that takes the tap, not the drawn one, so the 60 x 60 button passes.
    EXPECT_TRUE(UiChecks::SmallTappables(root).empty());

    // Against the screen's edge the reachable part is smaller; a lowered minimum too.
    Button& edge = Tappable<Button>({10, 900}, {60, 60});
    // Zero stops the enlarging, leaving big with its drawn 100 x 100. The edge button's hit area
    // runs from 10 - 72 = -62 to 82, so only 82 units of its width are on the canvas.
    big.minHitSize = 0.0f;
    big.GetComponent<RectTransform>()->sizeDelta = {100, 100};
    auto found = UiChecks::SmallTappables(root);
    EXPECT_EQ(found, (std::vector<const Button*>{&big, &edge}));
}

TEST(RowLayout, SegmentsTileTheRowByWeightWithAVisibleMinimum) {
    UiBox row{{100, 10}, {1100, 50}};
    // The row is 1000 wide. With two gaps of 10, 980 is shared as 1:1:2, giving 245, 245 and 490.
    // Weights 100:1 would leave the second about 9.9, so it is raised to 80 and the first gets the
    // remaining 920. Three minimums of 500 need 1500, so the row is cut in thirds.
    struct Case {
        std::vector<float> weights;
        float minWidth, gap;
        std::vector<float> widths;
    } cases[] = {
        {{1, 1, 2}, 0, 0, {250, 250, 500}},
        {{1, 1, 2}, 0, 10, {245, 245, 490}},                        // two gaps of 10
        {{100, 1}, 80, 0, {920, 80}},                               // the tiny share stays visible
        {{5, 0, -1, std::nanf(""), 5}, 0, 0, {500, 0, 0, 0, 500}},  // no width, no gap
        {{1, 1, 1}, 500, 0, {333.333f, 333.333f, 333.334f}},        // minimum cannot hold: equal
        {{0, 0}, 50, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        auto boxes = RowLayout::Split(row, c.weights, c.minWidth, c.gap);
        // Weights that earn no width still get a box, so box i always belongs to weight i.
        ASSERT_EQ(boxes.size(), c.widths.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_NEAR(boxes[i].Size().x, c.widths[i], 0.01f) << i;
            EXPECT_FLOAT_EQ(boxes[i].min.y, 10.0f);
            if (i > 0) EXPECT_GE(boxes[i].min.x, boxes[i - 1].max.x);
        }
        if (c.widths[0] > 0) EXPECT_FLOAT_EQ(boxes.front().min.x, 100.0f);
        float last = 0;
        // Finds the right end of the last segment with any width; it stays 0 when every weight is
        // zero, and the edge check is skipped.
        for (const UiBox& b : boxes)
            if (b.Size().x > 0) last = b.max.x;
        if (last > 0) EXPECT_FLOAT_EQ(last, 1100.0f);
    }
    EXPECT_TRUE(RowLayout::Split(row, {}).empty());
}

TEST_F(WidgetFixture, CoinsFlyToTheCounterAndLandOnceEachWithoutTouchingTheWorldsRandom) {
    GameObject& o = GameObject::Create("Fx", &root);
    auto& fx = o.AddComponent<UiParticles>();
    // Draws from a temporary copy, so peeking does not advance the world's generator. The same
    // peek after Fly and Burst matches only if neither drew from it.
    uint32_t worldBefore = Random(world.GetRandom()).NextUInt();
    UiParticles::Flight flight;
    flight.count = 5;
    flight.from = {540, 900};
    flight.to = {900, 1800};
    fx.Fly(flight);
    fx.Burst();
    std::vector<int> landed;
    // Subscribing after Fly misses nothing, since no coin lands before the first Advance.
    auto sub = fx.OnArrive().Subscribe([&](int i) { landed.push_back(i); });
    EXPECT_EQ(Random(world.GetRandom()).NextUInt(), worldBefore);

    // Nothing has left yet but the first coin; pieces are drawn as atlas rects.
    RenderFrame frame;
    canvas.Emit(frame);
    EXPECT_GT(frame.uiRects.size(), 60u);
    for (int i = 0; i < 40; ++i) fx.Advance(0.05f);  // 2 s: every coin has landed
    EXPECT_EQ(landed, (std::vector<int>{0, 1, 2, 3, 4}));
    // Another 2 s lets the burst die out too, and would expose a coin reported twice.
    for (int i = 0; i < 40; ++i) fx.Advance(0.05f);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(landed.size(), 5u);
}

TEST(UiRandomStream, IsSeedableAndReplaysTheSameConfetti) {
    auto firstRects = [] {
        World world;
        GameObject& root = GameObject::Create("Canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        auto& fx = GameObject::Create("Fx", &root).AddComponent<UiParticles>();
        // Seeded on each run, just before Burst: the stream is not tied to a World, so the second
        // run would otherwise carry on where the first stopped.
        UiRandom::Seed(7);
        fx.Burst();
        fx.Advance(0.1f);
        RenderFrame frame;
        canvas.Emit(frame);
        return frame.uiRects;
    };
    auto a = firstRects(), b = firstRects();
    ASSERT_EQ(a.size(), b.size());
    // Compared exactly, with no tolerance: a replay repeats the same arithmetic.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].min, b[i].min);
}

TEST(UiAtlasIcons, EveryCellHasItsOwnShapeAndEmptyBorders) {
    std::vector<uint8_t> atlas = UiAtlas::Build();
    ASSERT_EQ(atlas.size(), static_cast<std::size_t>(UiAtlas::kSize * UiAtlas::kSize));
    auto cellOf = [](UvRect uv) {
        return glm::ivec2(static_cast<int>(uv.min.x * UiAtlas::kSize),
                          static_cast<int>(uv.min.y * UiAtlas::kSize));
    };
    // Starts at 2 below because shape 0, the solid fill, has no cell.
    std::vector<UvRect> regions;
    // The rounded rect is sliced and meant to fill its cell; every other cell is an icon.
    for (int s = 2; s < kUiShapeCount; ++s) regions.push_back(UiAtlas::Region(UiShape(s)));
    for (int f = 0; f < UiAtlas::kLoadingFrames; ++f) regions.push_back(UiAtlas::LoadingFrame(f));
    std::vector<std::vector<uint8_t>> seen;
    for (const UvRect& uv : regions) {
        glm::ivec2 c = cellOf(uv);
        std::vector<uint8_t> cell;
        int covered = 0, border = 0;
        for (int y = 0; y < UiAtlas::kCell; ++y)
            for (int x = 0; x < UiAtlas::kCell; ++x) {
                uint8_t v = atlas[static_cast<std::size_t>((c.y + y) * UiAtlas::kSize + c.x + x)];
                cell.push_back(v);
                covered += v > 128;
                bool edge = x == 0 || y == 0 || x == UiAtlas::kCell - 1 || y == UiAtlas::kCell - 1;
                // Keeps the strongest border value, so even one faint pixel, too weak to count as
                // covered, fails the check.
                if (edge) border = std::max<int>(border, v);
            }
        // Something drawn, not the whole cell, nothing on the border to bleed when filtered.
        EXPECT_GT(covered, UiAtlas::kCell * UiAtlas::kCell / 20) << c.x << "," << c.y;
        EXPECT_LT(covered, UiAtlas::kCell * UiAtlas::kCell * 9 / 10) << c.x << "," << c.y;
        EXPECT_EQ(border, 0) << c.x << "," << c.y;
        // Compared before being stored, or the cell would match itself.
        for (const auto& other : seen) EXPECT_NE(cell, other);
        seen.push_back(cell);
    }
    // The spinner's frames wrap around.
    EXPECT_EQ(UiAtlas::LoadingFrame(-1).min,
              UiAtlas::LoadingFrame(UiAtlas::kLoadingFrames - 1).min);
}

}  // namespace
}  // namespace Engine
