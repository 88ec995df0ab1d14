#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace Engine;

namespace {

// One frame's pointer state as a short string: D(own) U(p) H(eld), B(ack) and the position.
std::string Flags(const Input& input) {
    std::string s;
    if (input.GetPointerDown()) s += 'D';
    if (input.GetPointerUp()) s += 'U';
    if (input.GetPointer()) s += 'H';
    if (input.GetBackKeyDown()) s += 'B';
    const glm::vec2 p = input.PointerPosition();
    return s + "@" + std::to_string(static_cast<int>(p.x)) + "," +
           std::to_string(static_cast<int>(p.y));
}

// Records what a component sees in Update, the way game code reads input.
struct InputProbe : Component {
    std::vector<std::string>* frames = nullptr;
    void Update() override { frames->push_back(Flags(GetWorld().GetInput())); }
};

class InputTest : public ::testing::Test {
protected:
    InputTest() { world.CreateGameObject("Probe").AddComponent<InputProbe>().frames = &frames; }

    // Steps one frame after pushing events, so Start has run before the first recorded one.
    std::string Frame() {
        world.Step(1.0 / 60.0);
        return frames.empty() ? "" : frames.back();
    }

    World world;
    Input& input = world.GetInput();
    std::vector<std::string> frames;
};

}  // namespace

TEST_F(InputTest, PressHoldAndReleaseAcrossFrames) {
    input.PushPointerMove({5, 6});  // a hovering mouse moves without a press
    EXPECT_EQ(Frame(), "@5,6");
    input.PushPointerDown({10, 20});
    EXPECT_EQ(Frame(), "DH@10,20");
    EXPECT_EQ(Frame(), "H@10,20");
    input.PushPointerMove({11, 21});
    input.PushPointerMove({30, 40});  // moves within a frame: the last one counts
    EXPECT_EQ(Frame(), "H@30,40");
    input.PushPointerDown({99, 99});  // a second press while held is not a new press
    EXPECT_EQ(Frame(), "H@99,99");
    input.PushPointerUp({31, 41});
    EXPECT_EQ(Frame(), "U@31,41");
    input.PushPointerUp({32, 42});  // a release with nothing held changes nothing but where
    EXPECT_EQ(Frame(), "@32,42");
}

TEST_F(InputTest, TapsWithinOneFrameAreNeverLost) {
    input.PushPointerDown({1, 1});
    input.PushPointerUp({1, 1});
    EXPECT_EQ(Frame(), "DH@1,1");
    EXPECT_EQ(Frame(), "U@1,1");
    EXPECT_EQ(Frame(), "@1,1");

    // Two taps and a move queued in one frame come out one transition per frame, in order.
    input.PushPointerDown({2, 2});
    input.PushPointerUp({2, 2});
    input.PushPointerDown({3, 3});
    input.PushPointerMove({4, 4});
    input.PushPointerUp({4, 4});
    EXPECT_EQ(Frame(), "DH@2,2");
    EXPECT_EQ(Frame(), "U@2,2");
    EXPECT_EQ(Frame(), "DH@4,4");
    EXPECT_EQ(Frame(), "U@4,4");
    EXPECT_FALSE(input.HasPendingEvents());
}

TEST_F(InputTest, BackKeyIsDownForOneFramePerPress) {
    input.PushBackKey();
    EXPECT_EQ(Frame(), "B@0,0");
    EXPECT_EQ(Frame(), "@0,0");
    input.PushBackKey();
    input.PushBackKey();
    EXPECT_EQ(Frame(), "B@0,0");
    EXPECT_EQ(Frame(), "B@0,0");
    EXPECT_EQ(Frame(), "@0,0");
}

TEST_F(InputTest, ApplicationNoticesAreRaisedAtOnceAndOnlyOnChange) {
    std::vector<std::string> seen;
    auto focus =
        input.ApplicationFocus().Subscribe([&](bool f) { seen.push_back(f ? "F+" : "F-"); });
    auto pause =
        input.ApplicationPause().Subscribe([&](bool p) { seen.push_back(p ? "P+" : "P-"); });
    auto quit = input.ApplicationQuit().Subscribe([&] { seen.push_back("Q"); });

    input.RaiseApplicationFocus(true);  // already focused
    input.RaiseApplicationFocus(false);
    input.RaiseApplicationPause(true);
    input.RaiseApplicationPause(true);
    input.RaiseApplicationPause(false);
    input.RaiseApplicationFocus(true);
    input.RaiseApplicationQuit();
    input.RaiseApplicationQuit();
    EXPECT_EQ(seen, (std::vector<std::string>{"F-", "P+", "P-", "F+", "Q"}));
    EXPECT_TRUE(input.HasFocus());
    EXPECT_FALSE(input.IsPaused());
}

TEST_F(InputTest, ScreenAndSafeArea) {
    EXPECT_EQ(input.ScreenWidth(), 1080);
    EXPECT_EQ(input.ScreenHeight(), 1920);
    input.SetScreenSize(750, 1334);
    ScreenRect full = input.SafeArea();
    EXPECT_EQ(full.width, 750.0f);
    EXPECT_EQ(full.height, 1334.0f);
    input.SetSafeArea({0, 68, 750, 1222});
    input.SetScreenSize(800, 1400);
    EXPECT_EQ(input.SafeArea().y, 68.0f);
    EXPECT_EQ(input.SafeArea().height, 1222.0f);
}

TEST_F(InputTest, ScriptedPressDragReleaseFeedsTheFrames) {
    Frame();  // let the probe start
    frames.clear();
    ScriptedInput script(input);
    script.Press({0, 0})
        .Drag({{30, 0}, {30, 30}}, 4)  // 60 units of path, 15 per frame, round the corner
        .Release()
        .Wait(1)
        .Tap({7, 7})
        .Back();
    EXPECT_EQ(script.Cursor(), 9u);
    script.Run(world);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(script.Step());
    EXPECT_EQ(frames, (std::vector<std::string>{"DH@0,0", "H@15,0", "H@30,0", "H@30,15", "H@30,30",
                                                "U@30,30", "@30,30", "DH@7,7", "UB@7,7"}));
}
