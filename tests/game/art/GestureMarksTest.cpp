/*
 * Plays real pointer gestures on a composed game and checks the marks they leave in a drawn frame.
 * The constructor starts a level and picks one building of the player and a foreign one close to
 * it; the tests then drag between their screen points, step the game and rebuild the frame. The
 * counting helpers read the frame that Draw last filled, so each check on the marks needs a Draw
 * after the gesture it looks at.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/GameApp.h"
#include "core/installers/GameSceneInstaller.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/GameController.h"
#include "game/art/GameMeshes.h"
#include "game/art/GameSceneDrawer.h"
#include "game/art/GestureMarks.h"
#include "game/houses/SelectableBuilding.h"
#include "game/levels/LevelController.h"
#include "game/player/HumanPlayerController.h"
#include "game/ways/WayBase.h"
#include "game/ways/WayEraser.h"
#include "tests/fixtures/ComposedGame.h"

namespace Game::Art {
namespace {

// The player's gestures on a real level, pressed through Input at the points the camera shows
// the buildings, and drawn into a frame without GL.
struct Gestures : ::testing::Test, TestSupport::ComposedGame {
    // The source is the first selectable building owned by a player of type Player. When the level
    // has none, the constructor returns early and leaves target and human null, which is why the
    // tests assert on these pointers before they use them.
    Gestures() {
        BuildGameMeshes(library);
        app->GameScene()->GameController().StartLevel();
        RunFrames(40);
        for (Houses::Building* b : app->GameScene()->GameController().CurrentLevel()->Buildings()) {
            auto* s = b->AsSelectable();
            const bool mine =
                b->OwnerPtr() && b->OwnerPtr()->PlayerType() == Enums::PlayerType::Player;
            if (mine && s && !source) source = s;
        }
        if (!source) return;
        human = dynamic_cast<Player::HumanPlayerController*>(source->OwnerPtr());
        float best = 1e9f;
        for (Houses::Building* b : app->GameScene()->GameController().CurrentLevel()->Buildings()) {
            const float d = glm::distance(b->GetTransform().Position(), Ground(*source));
            // Keeps the nearest building whose owner differs from the source's. Owners are
            // compared as pointers, so a building without an owner qualifies too.
            if (b != source && b->OwnerPtr() != source->OwnerPtr() && d < best)
                best = d, target = b;
        }
    }
    static glm::vec3 Ground(const Houses::Building& b) { return b.GetTransform().Position(); }
    glm::vec2 Screen(glm::vec3 p) const {
        glm::vec3 s = Engine::Camera::Main(*world)->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    glm::vec2 Aim(const Houses::Building& b) const {
        return Screen(b.SelectCollider()->GetGameObject().GetTransform().Position());
    }
    // Presses at from, then moves in equal steps with one frame each, so the game sees every
    // point: with 4 frames the pointer stands at 1/4, 1/2, 3/4 and exactly at to. Six more frames
    // let the game settle. The pointer stays down at the end; ending the gesture takes a Release.
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        Engine::Input& input = world->GetInput();
        input.PushPointerDown(from);
        RunFrames(1);
        for (int i = 1; i <= frames; ++i) {
            input.PushPointerMove(from + (to - from) * (static_cast<float>(i) / frames));
            RunFrames(1);
        }
        RunFrames(6);
    }
    void Release(glm::vec2 at) {
        world->GetInput().PushPointerUp(at);
        RunFrames(2);
    }
    const Engine::RenderFrame& Draw() {
        frame.Clear();
        drawer.Build(frame);
        return frame;
    }
    // Closed plain ribbons round a building's place.
    int RingsAround(const Houses::Building& b, glm::vec4* color = nullptr) const {
        int rings = 0;
        const glm::vec3 c = Ground(b);
        for (const auto& line : frame.lines) {
            if (!line.trail || line.points.size() < 8 || line.points.front() != line.points.back())
                continue;
            // The centre is the mean of the points. The closing point repeats the first and so
            // counts twice, which pulls the mean slightly off: an even ring of radius 1 with 8
            // distinct points ends up 1/9, about 0.11, away, well inside the 0.3 allowed.
            glm::vec3 mid(0.0f);
            for (const auto& p : line.points) mid += p / static_cast<float>(line.points.size());
            if (glm::distance(glm::vec2(mid.x, mid.z), glm::vec2(c.x, c.z)) < 0.3f) {
                ++rings;
                if (color) *color = line.color;
            }
        }
        return rings;
    }

    static int ParticlesNear(const Engine::RenderFrame& f, glm::vec3 at) {
        int n = 0;
        for (const auto& p : f.particles)
            n += glm::distance(glm::vec2(p.position.x, p.position.z), glm::vec2(at.x, at.z)) < 2.5f;
        return n;
    }

    Engine::RenderLibrary library;
    // Members are built in this order, so the drawer takes the library while it is still empty;
    // the constructor body fills it with meshes before anything is drawn.
    GameSceneDrawer drawer{*world, library};
    Engine::RenderFrame frame;
    Houses::SelectableBuilding* source = nullptr;
    Houses::Building* target = nullptr;
    Player::HumanPlayerController* human = nullptr;
};

TEST_F(Gestures, DrawingAWayRingsTheSourceAndTheBuildingUnderTheFingerUntilRelease) {
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(human, nullptr);
    Draw();
    EXPECT_EQ(RingsAround(*source) + RingsAround(*target), 0) << "nothing marked before a press";

    // Half way: only the source is marked.
    Drag(Aim(*source), (Aim(*source) + Aim(*target)) * 0.5f, 4);
    ASSERT_EQ(human->SelectedHouse(), source);
    Draw();
    EXPECT_EQ(RingsAround(*source), 1);
    EXPECT_EQ(RingsAround(*target), 0);

    Drag(Aim(*source), Aim(*target), 8);
    ASSERT_EQ(human->DestinationHouse(), target);
    Draw();
    EXPECT_EQ(RingsAround(*source), 1);
    glm::vec4 color(0.0f);
    EXPECT_EQ(RingsAround(*target, &color), 1);
    // Compares two truth values, so it fails both for a dark ring on a free way and for a light
    // ring on a blocked one.
    EXPECT_EQ(glm::vec3(color) == glm::vec3(0.08f, 0.08f, 0.1f), human->HasObstacle())
        << "light when the way can be made, dark when blocked";

    Release(Aim(*target));
    Draw();
    EXPECT_EQ(RingsAround(*source) + RingsAround(*target), 0) << "the marks go with the gesture";
}

TEST_F(Gestures, TheEraserShowsABurstWhereItCutsAWay) {
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    Drag(Aim(*source), Aim(*target), 8);
    Release(Aim(*target));
    ASSERT_TRUE(source->HasWayWith(*target)) << "the way to cut";
    Ways::WayEraser* eraser = human->wayEraser.Get();
    ASSERT_NE(eraser, nullptr);

    // Across the middle of the way, ground to ground.
    const glm::vec3 a = Ground(*source), b = Ground(*target), mid = (a + b) * 0.5f;
    // Turning (dx, dz) into (-dz, dx) gives a right angle on the ground. For a way from (0,0,0) to
    // (0,0,6) this is (-2,0,0), so the stroke runs 4 units across the middle.
    const glm::vec3 across = glm::normalize(glm::vec3(-(b.z - a.z), 0.0f, b.x - a.x)) * 2.0f;
    Draw();
    // Particles already there before the cut are the baseline for the later counts.
    const int quiet = ParticlesNear(frame, mid);
    const int cutsBefore = eraser->CutCount();
    Drag(Screen(mid - across), Screen(mid + across), 12);
    EXPECT_FALSE(source->HasWayWith(*target));
    ASSERT_EQ(eraser->CutCount(), cutsBefore + 1);
    EXPECT_LT(glm::distance(glm::vec2(eraser->LastCutPoint().x, eraser->LastCutPoint().z),
                            glm::vec2(mid.x, mid.z)),
              1.5f);
    Draw();
    EXPECT_GE(ParticlesNear(frame, mid), quiet + 8) << "the snips of the cut";
    // A drawer that did not draw the frames of the cut (a screenshot run) still shows it.
    {
        // This drawer has no memory of earlier frames, so the burst it shows must come from what
        // the game itself keeps about the cut.
        GameSceneDrawer fresh(*world, library);
        Engine::RenderFrame freshFrame;
        fresh.Build(freshFrame);
        EXPECT_GE(ParticlesNear(freshFrame, mid), quiet + 8);
    }

    // Once its short life is over the burst is gone, for a drawer that first sees it too.
    RunFrames(static_cast<int>(GestureMarks::kCutLife * 60) + 5);
    Draw();
    EXPECT_LE(ParticlesNear(frame, mid), quiet);
    GameSceneDrawer late(*world, library);
    Engine::RenderFrame lateFrame;
    late.Build(lateFrame);
    EXPECT_LE(ParticlesNear(lateFrame, mid), quiet);
    Release(Screen(mid + across));
}

}  // namespace
}  // namespace Game::Art
