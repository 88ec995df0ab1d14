#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

struct UiFixture : ::testing::Test {
    World world;
    GameObject& root = GameObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();

    // A child element of parent with one anchor point, a pivot, a size and an offset.
    RectTransform& Element(GameObject& parent, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                           glm::vec2 position = glm::vec2(0.0f)) {
        GameObject& o = GameObject::Create("Element", &parent);
        auto& r = o.AddComponent<RectTransform>();
        r.Anchor(anchor);
        r.pivot = pivot;
        r.sizeDelta = size;
        r.anchoredPosition = position;
        return r;
    }
    void Screen(int w, int h) { world.GetInput().SetScreenSize(w, h); }
    // The pointer in canvas units, pushed as the screen pixels it stands for.
    glm::vec2 ToScreen(glm::vec2 canvasPoint) const {
        const Input& in = const_cast<World&>(world).GetInput();
        float scale = std::min(in.ScreenWidth() / 1080.0f, in.ScreenHeight() / 1920.0f);
        return canvasPoint * scale;
    }
    void Down(glm::vec2 p) {
        world.GetInput().PushPointerDown(ToScreen(p));
        world.Step(1.0 / 60.0);
    }
    void Move(glm::vec2 p) {
        world.GetInput().PushPointerMove(ToScreen(p));
        world.Step(1.0 / 60.0);
    }
    void Up(glm::vec2 p) {
        world.GetInput().PushPointerUp(ToScreen(p));
        world.Step(1.0 / 60.0);
    }
};

void ExpectBox(const UiBox& box, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(box.min.x, min.x, 1e-3f);
    EXPECT_NEAR(box.min.y, min.y, 1e-3f);
    EXPECT_NEAR(box.max.x, max.x, 1e-3f);
    EXPECT_NEAR(box.max.y, max.y, 1e-3f);
}

TEST(CanvasSize, OneAxisStaysOnTheReferenceAndTheOtherGrows) {
    struct Case {
        int w, h;
        glm::vec2 size;
    } cases[] = {
        {1080, 1920, {1080, 1920}},       // the reference
        {540, 960, {1080, 1920}},         // same shape, half the pixels
        {1080, 2400, {1080, 2400}},       // taller than 9:16: height grows
        {1920, 1080, {3413.333f, 1920}},  // landscape: width grows
        {0, 0, {1080, 1920}},             // no screen yet: the reference
    };
    for (const Case& c : cases) {
        glm::vec2 s = Canvas::SizeForScreen(c.w, c.h);
        EXPECT_NEAR(s.x, c.size.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.size.y, 0.01f) << c.w << "x" << c.h;
    }
}

TEST_F(UiFixture, AnchorsPivotsAndStretchFollowTheCanvasOnEveryShape) {
    RectTransform& corner = Element(root, {1, 1}, {1, 1}, {200, 100}, {-20, -30});
    RectTransform& centre = Element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300});
    RectTransform& band = Element(root, {0, 0}, {0.5f, 0}, {0, 150});
    band.anchorMax = {1, 0};
    band.sizeDelta = {-40, 150};  // 20 in from each side
    RectTransform& child = Element(centre.GetGameObject(), {0, 0}, {0, 0}, {50, 50}, {10, 10});

    for (glm::ivec2 screen :
         {glm::ivec2(1080, 1920), glm::ivec2(1080, 2400), glm::ivec2(1920, 1080)}) {
        Screen(screen.x, screen.y);
        glm::vec2 c = canvas.Size();
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        ExpectBox(corner.LayoutRect(), c - glm::vec2(220, 130), c - glm::vec2(20, 30));
        ExpectBox(centre.LayoutRect(), c * 0.5f - glm::vec2(150), c * 0.5f + glm::vec2(150));
        ExpectBox(band.LayoutRect(), {20, 0}, {c.x - 20, 150});
        glm::vec2 cmin = c * 0.5f - glm::vec2(150);
        ExpectBox(child.LayoutRect(), cmin + glm::vec2(10), cmin + glm::vec2(60));
    }
}

TEST_F(UiFixture, ScaleShrinksAboutThePivotAndCarriesTheChildren) {
    RectTransform& panel = Element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform& child = Element(panel.GetGameObject(), {1, 1}, {1, 1}, {100, 100});
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // The panel keeps its centre; the child in its corner moves in with it.
    ExpectBox(panel.CanvasRect(), {440, 910}, {640, 1010});
    ExpectBox(child.CanvasRect(), {590, 960}, {640, 1010});
    // Layout ignores scale: a tween's momentary scale never moves the anchors.
    ExpectBox(panel.LayoutRect(), {340, 860}, {740, 1060});
}

TEST_F(UiFixture, PaintsInHierarchyOrderWithGroupAlpha) {
    RectTransform& back = Element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600});
    back.GetGameObject().AddComponent<Image>().color = {0, 0, 1, 1};
    auto& label = Element(back.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100})
                      .GetGameObject()
                      .AddComponent<Text>();
    label.text = "Play";
    RectTransform& front = Element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    auto& icon = front.GetGameObject().AddComponent<Image>();
    icon.shape = UiShape::Coin;
    auto& group = back.GetGameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;

    RenderFrame frame;
    Canvas::EmitAll(world, frame);
    ASSERT_EQ(frame.uiRects.size(), 2u);
    ASSERT_EQ(frame.uiTexts.size(), 1u);
    // Back panel, its text, then the later sibling over both.
    EXPECT_LT(frame.uiRects[0].order, frame.uiTexts[0].order);
    EXPECT_LT(frame.uiTexts[0].order, frame.uiRects[1].order);
    EXPECT_FLOAT_EQ(frame.uiRects[0].color.w, 0.5f);
    EXPECT_FLOAT_EQ(frame.uiTexts[0].color.w, 0.5f);
    EXPECT_FLOAT_EQ(frame.uiRects[1].color.w, 1.0f);
    EXPECT_LT(frame.uiRects[0].uvMin.x, 0.0f) << "a solid image samples nothing";
    EXPECT_GE(frame.uiRects[1].uvMin.x, 0.0f) << "an icon samples its atlas cell";
    // Text sits centred up and down on its capitals, in the middle of its rect.
    EXPECT_FLOAT_EQ(frame.uiTexts[0].position.x, 540.0f);
    EXPECT_NEAR(frame.uiTexts[0].position.y, 960.0f - 0.36f * 48.0f, 1e-3f);

    // An inactive branch paints nothing.
    back.GetGameObject().SetActive(false);
    frame.Clear();
    Canvas::EmitAll(world, frame);
    EXPECT_EQ(frame.uiRects.size(), 1u);
    EXPECT_TRUE(frame.uiTexts.empty());
}

TEST_F(UiFixture, RoundedRectKeepsItsCornersOnAnySize) {
    auto& img = Element(root, {0, 0}, {0, 0}, {400, 100}).GetGameObject().AddComponent<Image>();
    img.shape = UiShape::RoundedRect;
    img.cornerRadius = 30.0f;
    RenderFrame frame;
    Canvas::EmitAll(world, frame);
    ASSERT_EQ(frame.uiRects.size(), 9u);
    // The bottom-left corner slice is square and as big as the radius.
    EXPECT_EQ(frame.uiRects[0].min, glm::vec2(0.0f));
    EXPECT_EQ(frame.uiRects[0].max, glm::vec2(30.0f));
    // A rect smaller than two radii clamps the corners to half its height.
    img.GetComponent<RectTransform>()->sizeDelta = {400, 40};
    frame.Clear();
    Canvas::EmitAll(world, frame);
    EXPECT_EQ(frame.uiRects[0].max, glm::vec2(20.0f));
}

TEST(UiAtlas, EveryShapeHasItsOwnInkedCell) {
    std::vector<uint8_t> pixels = UiAtlas::Build();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(UiAtlas::kSize * UiAtlas::kSize));
    EXPECT_LT(UiAtlas::Region(UiShape::Solid).min.x, 0.0f);
    for (int s = 1; s < kUiShapeCount; ++s) {
        UvRect r = UiAtlas::Region(static_cast<UiShape>(s));
        ASSERT_GE(r.min.x, 0.0f);
        ASSERT_LE(r.max.x, 1.0f);
        ASSERT_LE(r.max.y, 1.0f);
        int x0 = static_cast<int>(r.min.x * UiAtlas::kSize),
            y0 = static_cast<int>(r.min.y * UiAtlas::kSize);
        int inked = 0;
        for (int y = y0; y < y0 + UiAtlas::kCell - 1; ++y)
            for (int x = x0; x < x0 + UiAtlas::kCell - 1; ++x)
                inked += pixels[static_cast<std::size_t>(y * UiAtlas::kSize + x)] > 128;
        // Some ink, and not a filled square.
        EXPECT_GT(inked, UiAtlas::kCell * UiAtlas::kCell / 20) << s;
        EXPECT_LT(inked, UiAtlas::kCell * UiAtlas::kCell * 95 / 100) << s;
    }
}

struct ButtonFixture : UiFixture {
    ButtonFixture() {
        RectTransform& r = Element(root, {0, 0}, {0, 0}, {200, 100}, {100, 100});
        r.GetGameObject().AddComponent<Image>();
        button = &r.GetGameObject().AddComponent<Button>();
        subscription = button->OnClick().Subscribe([this] { ++clicks; });
        world.Step(1.0 / 60.0);  // components start
    }
    Button* button = nullptr;
    int clicks = 0;
    Disposable subscription;
    const glm::vec2 inside{150, 150}, outside{600, 600};
};

TEST_F(ButtonFixture, ClicksOnlyOnReleaseInsideAfterAPressInside) {
    Down(inside);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0) << "a press alone is no click";
    Up(inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());

    // Slid off before letting go: cancelled.
    Down(inside);
    Move(outside);
    Up(outside);
    EXPECT_EQ(clicks, 1);
    // A press that began elsewhere and ends on the button is not a click either.
    Down(outside);
    Move(inside);
    Up(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, PointerOverUiCoversTheWholePressThatBeganOnIt) {
    world.GetInput().PushPointerMove(ToScreen(outside));
    world.Step(1.0 / 60.0);
    EXPECT_FALSE(Canvas::IsPointerOverUi(world));
    // On the press frame itself, whatever runs first.
    world.GetInput().PushPointerDown(ToScreen(inside));
    world.GetInput().BeginFrame();
    EXPECT_TRUE(Canvas::IsPointerOverUi(world));
    Up(inside);
    Down(inside);
    Move(outside);
    EXPECT_TRUE(Canvas::IsPointerOverUi(world)) << "the drag of a UI press stays the UI's";
    Up(outside);
    EXPECT_FALSE(Canvas::IsPointerOverUi(world));
}

TEST_F(ButtonFixture, GroupsAndTheFlagLockOrHideTheButton) {
    auto& group = root.AddComponent<CanvasGroup>();
    struct Case {
        bool interactable, groupInteractable, blocks;
        int clicks;
        bool overUi;
    } cases[] = {
        {true, true, true, 1, true},
        {false, true, true, 0, true},   // locked, still takes the press from the scene
        {true, false, true, 0, true},   // locked by the group
        {true, true, false, 0, false},  // the group lets presses through to the scene
    };
    for (const Case& c : cases) {
        button->interactable = c.interactable;
        group.interactable = c.groupInteractable;
        group.blocksRaycasts = c.blocks;
        clicks = 0;
        Down(inside);
        EXPECT_EQ(Canvas::IsPointerOverUi(world), c.overUi);
        Up(inside);
        EXPECT_EQ(clicks, c.clicks) << c.interactable << c.groupInteractable << c.blocks;
    }
    // A locked button paints faded.
    button->interactable = false;
    group.blocksRaycasts = true;
    RenderFrame frame;
    Canvas::EmitAll(world, frame);
    ASSERT_EQ(frame.uiRects.size(), 1u);
    EXPECT_FLOAT_EQ(frame.uiRects[0].color.w, button->disabledAlpha);
}

TEST_F(ButtonFixture, TheHigherCanvasTakesThePress) {
    GameObject& top = GameObject::Create("Top");
    top.AddComponent<Canvas>().sortingOrder = 5;
    auto& cover = top.AddComponent<Image>();  // no RectTransform: the whole canvas
    cover.color.w = 0.3f;
    world.Step(1.0 / 60.0);
    Down(inside);
    Up(inside);
    EXPECT_EQ(clicks, 0);
    cover.raycastTarget = false;
    Down(inside);
    Up(inside);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine
