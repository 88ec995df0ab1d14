/*
 * Drives the human controller with scripted pointer input and checks what a press, drag and
 * release do on the map: drawing a way between houses, drawing a rocket path, or cutting a way
 * with the eraser. The fixture wires the controller to pools, an eraser and feedback counters, and
 * places an own house and a neutral one ten units apart. Most tests start the level, call
 * DragAndHold to inspect the gesture while the pointer is still down, then call Release and
 * inspect the outcome. The shared touch flag and the number of active ways show whether a gesture
 * ended and gave its line back.
 */
#include "PlayerWorldFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/player/HumanPlayerController.h"
#include "game/ways/TriggerRelay.h"
#include "game/ways/WayEraser.h"
#include "game/ways/WayPath.h"

namespace GameplayTest {
namespace {

using Game::Player::HumanPlayerController;
using Other::ChangedConstants;

const glm::vec4 kBlack(0, 0, 0, 1);
// Given to the controller as anotherColor and expected back on the lines it draws. It has to
// differ from black, which marks a blocked line.
const glm::vec4 kMine(0, 0.5f, 1, 1);

// The smallest rocket tower the input can draw from: one path slot, owned from its first frame.
class TestRocketTower : public Game::Houses::SelectableBuilding,
                        public Game::Ways::IRocketLauncher {
public:
    Game::Ways::Way* GetDefenseWay() override { return nullptr; }
    // Raised two units above the way position, so a path's start height is distinct from the 0.1
    // height expected at its end.
    glm::vec3 WayCreatingPos() const override { return WayPosition() + glm::vec3(0, 2, 0); }
    void WatchToAim(const glm::vec3&) override {}
    // Keeps the path for comparison and takes the single slot, which is how the tower reports that
    // its path is in use.
    void WayPathCreated(Game::Ways::WayPath& path) override {
        created = &path;
        freeWaysCount_.SetValue(0);
    }
    // Gives the slot back but leaves created as it was, so that pointer tells which path came
    // last, not whether one still exists.
    void WayPathDestroyed(Game::Ways::WayPath&) override { freeWaysCount_.SetValue(1); }
    Game::IOwner* LauncherOwner() const override { return OwnerPtr(); }
    void TryToDestroyLine() override {}
    // Only counts the call and does not free the slot; a test that needs the slot again must go
    // through WayPathDestroyed.
    void CleanPoolObjects() override { ++cleaned; }
    void Select() override { ++selects; }

    Game::Ways::WayPath* created = nullptr;
    int cleaned = 0;
    int selects = 0;

protected:
    void Damage(Game::Warriors::WarriorBase&) override {}
    // Sets the owner and opens the one slot. Until this has run, the tower is not ready to be
    // drawn from.
    void Start() override {
        owner_.SetValue(initialOwner);
        freeWaysCount_.SetValue(1);
    }
};

class HumanPlayerControllerTest : public PlayerWorldFixture {
protected:
    // Wires the controller before any frame runs. The path pool and the broadcaster handed to
    // Construct are members with initialisers, so they already exist when this body starts.
    HumanPlayerControllerTest() {
        Engine::GameObject& go = world.CreateGameObject("Me");
        me = &go.AddComponent<HumanPlayerController>();
        me->anotherColor = kMine;
        me->Construct(&flow, &ways, &paths, &broadcaster);
        // Sounds are recorded by key and vibrations are counted. Both callbacks capture the
        // fixture, so the controller must not call them after the fixture is gone.
        me->SetFeedback({[this](const std::string& key) { sounds.played.push_back(key); },
                         [this] { ++vibrations; }});
        level.players = {me, ai};

        Engine::GameObject& e = world.CreateGameObject("Eraser");
        eraser = &e.AddComponent<Game::Ways::WayEraser>();
        eraser->owner.Reset(me);
        // The eraser's touching part is a child with a trigger sphere of radius 0.5, and the relay
        // holds a reference to the eraser on the parent. The child begins inactive, so its active
        // flag tells the tests whether erasing is under way.
        Engine::GameObject& visible = world.CreateGameObject("Visible", &e);
        auto& trigger = visible.AddComponent<Engine::SphereCollider>();
        trigger.SetTrigger(true);
        trigger.SetRadius(0.5f);
        visible.AddComponent<Game::Ways::TriggerRelay>(*eraser);
        visible.SetActive(false);
        eraser->eraser.Reset(&visible);
        me->wayEraser.Reset(eraser);

        // The houses lie on the x axis at 0 and 10, which puts the middle of a way at (5, 0, 0);
        // the obstacle and the swipes below are aimed there. At level 5 the own house has one way
        // slot, which the first drag test relies on.
        own = &Place("Own", me, {0, 0, 0}, 5);
        target = &Place("Target", neutral, {10, 0, 0}, 3);
    }

    // Press on from, drag to to, hold there a few frames (the drawing state is read then).
    void DragAndHold(glm::vec2 from, glm::vec2 to) {
        // Leaves the pointer down on purpose: the drawing state is gone after the release, so
        // tests must read it between this call and Release.
        script.Press(from).Drag({to}, 10).Wait(3);
        Play();
    }
    void Release() {
        script.Release().Wait(1);
        Play();
    }

    // Must stay declared above paths, because members are initialised in declaration order and the
    // pool's initialiser uses this model.
    Engine::GameObject& pathModel = MakePathModel(world);
    Game::Ways::WayPathPool paths{world, pathModel};
    static Engine::GameObject& MakePathModel(Engine::World& w) {
        Engine::GameObject& model = w.CreateTemplate("WayPath");
        model.AddComponent<Game::Ways::WayPath>();
        return model;
    }
    // The world owns the component and this is only a reference to it, created before the
    // constructor body passes its address on.
    Core::MonoEventsBroadcaster& broadcaster =
        world.CreateGameObject("Events").AddComponent<Core::MonoEventsBroadcaster>();
    HumanPlayerController* me = nullptr;
    Game::Ways::WayEraser* eraser = nullptr;
    House* own = nullptr;
    House* target = nullptr;
    int vibrations = 0;
};

TEST_F(HumanPlayerControllerTest, APressOnTheUiIsNotAPressOnTheMap) {
    Engine::GameObject& canvas = world.CreateGameObject("Hud");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& panel = world.CreateGameObject("Panel", &canvas);
    auto& rect = panel.AddComponent<Engine::RectTransform>();
    rect.Anchor({0.5f, 0.5f});
    rect.sizeDelta = {4000, 4000};  // covers the whole screen
    panel.AddComponent<Engine::Image>();
    // The same drag is made twice, with the panel shown and then hidden. The second one succeeding
    // proves that the panel, and not a bad screen point, stopped the first.
    StartLevel();
    DragAndHold(Screen(*own), Screen(*target));
    EXPECT_EQ(me->SelectedHouse(), nullptr);
    EXPECT_EQ(me->CreatingWay(), nullptr);
    Release();

    canvas.SetActive(false);
    DragAndHold(Screen(*own), Screen(*target));
    EXPECT_EQ(me->SelectedHouse(), own);
}

TEST_F(HumanPlayerControllerTest, DragFromAnOwnHouseToANeutralOneCreatesTheWay) {
    StartLevel();
    DragAndHold(Screen(*own), Screen(*target));
    EXPECT_TRUE(ChangedConstants::IsTouch());
    EXPECT_EQ(me->SelectedHouse(), own);
    EXPECT_EQ(me->DestinationHouse(), target);
    EXPECT_FALSE(me->HasObstacle());
    WayBase* drawn = me->CreatingWay();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->lineHouse1ToHouse2->StartColor(), kMine);
    // Both ends of the line are lifted by 0.1, so a target at (10, 0, 0) gives an end at (10, 0.1,
    // 0).
    EXPECT_EQ(drawn->lineHouse1ToHouse2->GetPosition(0),
              own->WayPosition() + glm::vec3(0, 0.1f, 0));
    EXPECT_EQ(drawn->lineHouse1ToHouse2->GetPosition(1), glm::vec3(10, 0.1f, 0));
    EXPECT_EQ(sounds.Count("ButtonClick"), 1);
    EXPECT_EQ(vibrations, 1);

    // Completing the way vibrates a second time, the first being for the press that selected the
    // house.
    Release();
    EXPECT_FALSE(ChangedConstants::IsTouch());
    EXPECT_EQ(vibrations, 2);
    EXPECT_EQ(me->CreatingWay(), nullptr);
    EXPECT_EQ(me->SelectedHouse(), nullptr);
    EXPECT_EQ(me->DestinationHouse(), nullptr);
    ASSERT_TRUE(own->HasWayWith(*target));
    WayBase* way = own->GetWayWith(*target);
    // The line drawn during the drag becomes the real way itself, so one object is active
    // afterwards and not a preview plus a copy.
    EXPECT_EQ(way, drawn);
    EXPECT_EQ(way->House1(), own);
    EXPECT_EQ(way->House2(), target);
    EXPECT_EQ(ways.NumActive(), 1u);

    // The only slot is taken now: a second press starts nothing, though it clicks.
    ASSERT_EQ(own->FreeWaysCount().Value(), 0);
    DragAndHold(Screen(*own), Screen(glm::vec3(0, 0, 8)));
    EXPECT_EQ(me->SelectedHouse(), nullptr);
    EXPECT_EQ(vibrations, 2);
    EXPECT_EQ(sounds.Count("ButtonClick"), 2);
    Release();
    EXPECT_EQ(ways.NumActive(), 1u);
}

TEST_F(HumanPlayerControllerTest, AnObstacleBetweenBlocksTheWayAndTurnsTheLineBlack) {
    // A box one unit wide at x = 5 covers x from 4.5 to 5.5 and straddles the straight line
    // between the houses.
    Obstacle({5, 0, 0}, {1, 2, 1});
    StartLevel();
    DragAndHold(Screen(*own), Screen(*target));
    EXPECT_EQ(me->DestinationHouse(), target);
    EXPECT_TRUE(me->HasObstacle());
    ASSERT_NE(me->CreatingWay(), nullptr);
    EXPECT_EQ(me->CreatingWay()->lineHouse1ToHouse2->StartColor(), kBlack);
    EXPECT_EQ(me->CreatingWay()->lineHouse1ToHouse2->EndColor(), kBlack);

    // Over the ground behind the obstacle the line stays black; off its line the owner's
    // colour comes back without a new SetColor.
    script.Drag({Screen(glm::vec3(7, 0, 0))}, 5).Wait(1);
    // The point (7, 0, 0) lies beyond the box, so the line is still blocked although no building
    // is under the pointer. The next point, (0, 0, 6), swings the line away from the box
    // altogether.
    Play();
    EXPECT_EQ(me->DestinationHouse(), nullptr);
    EXPECT_TRUE(me->HasObstacle());
    script.Drag({Screen(glm::vec3(0, 0, 6))}, 5).Wait(1);
    Play();
    EXPECT_FALSE(me->HasObstacle());
    EXPECT_EQ(me->DestinationHouse(), nullptr);
    EXPECT_EQ(me->CreatingWay()->lineHouse1ToHouse2->StartColor(), kMine);
    // Goes back to the target before releasing, so that the obstacle is what refuses the way and
    // not the lack of a destination.
    script.Drag({Screen(*target)}, 5).Wait(1);
    Play();

    Release();
    EXPECT_FALSE(own->HasWayWith(*target));
    EXPECT_EQ(own->AddedWays().Count(), 0u);
    EXPECT_EQ(ways.NumActive(), 0u) << "the drawn way went back to its pool";
    EXPECT_FALSE(ChangedConstants::IsTouch());
}

TEST_F(HumanPlayerControllerTest, ReleasingAwayFromABuildingDrawsNothing) {
    struct Case {
        const char* where;
        glm::vec3 point;
    };
    StartLevel();
    // Both cases share one world, so each has to return its drawn line to the pool for the next
    // count to start from zero. Releasing on the start house covers a drag that never leaves its
    // origin.
    for (Case c : {Case{"ground", {4, 0, 6}}, Case{"start house", {0, 0, 0}}}) {
        DragAndHold(Screen(*own), Screen(c.point));
        EXPECT_NE(me->CreatingWay(), nullptr) << c.where;
        Release();
        EXPECT_EQ(own->AddedWays().Count(), 0u) << c.where;
        EXPECT_EQ(ways.NumActive(), 0u) << c.where;
    }
}

TEST_F(HumanPlayerControllerTest, SwipeOverTheGroundCutsAnOwnWay) {
    StartLevel();
    DragAndHold(Screen(*own), Screen(*target));
    Release();
    WayBase* way = own->GetWayWith(*target);
    ASSERT_NE(way, nullptr);
    Frames(2);

    // Pressing on a neutral house starts neither a way nor the eraser.
    DragAndHold(Screen(*target), Screen(glm::vec3(10, 0, 5)));
    EXPECT_EQ(me->SelectedHouse(), nullptr);
    EXPECT_FALSE(eraser->eraser->ActiveSelf());
    Release();
    EXPECT_TRUE(way->IsExist());

    // Crosses the way at its middle, from z = -4 to z = 4 in 20 steps, or roughly 0.4 a step. That
    // is less than the trigger's width of 1, so the eraser cannot jump over the way. The wait
    // gives it time to reach the pointer before its position is checked.
    script.Press(Screen(glm::vec3(5, 0, -4))).Drag({Screen(glm::vec3(5, 0, 4))}, 20).Wait(20);
    Play();
    EXPECT_FALSE(ChangedConstants::IsTouch()) << "the eraser is not a drawing gesture";
    EXPECT_NEAR(eraser->Position().z, 4.0f, 0.1f);
    Release();
    EXPECT_FALSE(eraser->eraser->ActiveSelf());
    EXPECT_FALSE(way->IsExist());
    EXPECT_FALSE(own->HasWayWith(*target));
    EXPECT_EQ(ways.NumActive(), 0u);
}

TEST_F(HumanPlayerControllerTest, PressesCountOnlyWhileTheLevelIsStarted) {
    // Sets the level directly instead of calling StartLevel, so the first drag happens before the
    // state is Started.
    flow.level.SetValue(&level);
    Frames(1);
    DragAndHold(Screen(*own), Screen(*target));
    EXPECT_EQ(me->SelectedHouse(), nullptr);
    EXPECT_FALSE(ChangedConstants::IsTouch());
    Release();
    EXPECT_EQ(ways.NumActive(), 0u);
    EXPECT_EQ(sounds.Count("ButtonClick"), 0);

    level.state.SetValue(LevelState::Started);
    Frames(1);
    DragAndHold(Screen(*own), Screen(*target));
    // A pause cancels the gesture under way: no way is drawn behind the pause popup.
    level.state.SetValue(LevelState::Paused);
    Frames(1);
    EXPECT_EQ(me->SelectedHouse(), nullptr);
    EXPECT_FALSE(ChangedConstants::IsTouch());
    // The pointer comes up while the level is paused, and the cancelled gesture must not be
    // completed by that late release.
    Release();
    EXPECT_FALSE(own->HasWayWith(*target));
    EXPECT_EQ(ways.NumActive(), 0u);

    level.state.SetValue(LevelState::Started);
    Frames(1);
    DragAndHold(Screen(*own), Screen(*target));
    // Leaving Started otherwise stops new presses but lets the gesture under way finish.
    level.state.SetValue(LevelState::Lose);
    Frames(1);
    Release();
    EXPECT_TRUE(own->HasWayWith(*target));

    // A disabled controller (a tutorial popup) ignores presses as well.
    level.state.SetValue(LevelState::Started);
    me->SetEnabled(false);
    Frames(1);
    // The way finished in the previous step still lies across this swipe, so it would be cut if
    // the disabled controller started the eraser.
    script.Press(Screen(glm::vec3(5, 0, -4))).Drag({Screen(glm::vec3(5, 0, 4))}, 10).Wait(5);
    Play();
    Release();
    EXPECT_TRUE(own->HasWayWith(*target)) << "no eraser either";
}

TEST_F(HumanPlayerControllerTest, DragFromAnOwnRocketTowerDrawsAPathToTheLiftedPoint) {
    Engine::GameObject& go = world.CreateGameObject("Rocket");
    // Kept inactive while it is set up, so that Start does not run before the record has supplied
    // the owner. The layer and tag are set by hand because Place only makes houses.
    go.SetActive(false);
    auto& tower = go.AddComponent<TestRocketTower>();
    Game::Levels::BuildingRecord r;
    r.id = "Rocket";
    r.buildingType = Enums::BuildingsType::RocketTower;
    tower.ApplyBuildingRecord(r, me);
    tower.SelectCollider()->GetGameObject().SetLayer(kSelectLayer);
    tower.SelectCollider()->GetGameObject().SetTag("House");
    go.GetTransform().SetPosition({0, 0, 8});
    go.SetActive(true);
    StartLevel();

    // Closer than 1 to the tower the path is not drawn yet.
    DragAndHold(Screen(tower), Screen(glm::vec3(0.5f, 0, 8)));
    ASSERT_NE(me->CreatingWayPath(), nullptr);
    EXPECT_EQ(me->SelectedRocketTower(), &tower);
    EXPECT_EQ(tower.selects, 1);
    EXPECT_TRUE(ChangedConstants::IsTouch());
    EXPECT_TRUE(me->CreatingWayPath()->LinePoints().empty());
    // The end point follows the pointer even while the distance, 0.5 here, is too short for a line
    // to be drawn.
    EXPECT_NEAR(me->EndWayPathPos().x, 0.5f, 0.01f);

    // Six units from the tower is past the minimum length, so the same gesture now produces line
    // points.
    script.Drag({Screen(glm::vec3(6, 0, 8))}, 5).Wait(1);
    Play();
    Game::Ways::WayPath* path = me->CreatingWayPath();
    EXPECT_FALSE(path->LinePoints().empty());
    Release();
    // The tower receives the very path that was drawn, and receiving it takes its slot, which sets
    // up the second drag below.
    EXPECT_EQ(tower.created, path);
    EXPECT_FALSE(ChangedConstants::IsTouch());
    EXPECT_EQ(me->CreatingWayPath(), nullptr);
    EXPECT_NEAR(me->EndWayPathPos().x, 6.0f, 0.01f);
    // The pointer was on the ground at height 0, so 0.1 is the lift applied to the end of the
    // path.
    EXPECT_NEAR(me->EndWayPathPos().y, 0.1f, 1e-4f);

    // Drawing again from a tower whose path is in use clears the old one first.
    DragAndHold(Screen(tower), Screen(glm::vec3(6, 0, 12)));
    // Exactly one cleaning: the first drag began with a free slot and had nothing to clear.
    EXPECT_EQ(tower.cleaned, 1);
    Release();
}

TEST_F(HumanPlayerControllerTest, LosingFocusMidDragCancelsTheGesture) {
    StartLevel();
    DragAndHold(Screen(*own), Screen(*target));
    ASSERT_TRUE(ChangedConstants::IsTouch());
    // No frame runs between this call and the checks, so the gesture has to be cancelled inside
    // the focus event itself.
    world.GetInput().RaiseApplicationFocus(false);
    EXPECT_FALSE(ChangedConstants::IsTouch());
    EXPECT_EQ(me->CreatingWay(), nullptr);
    EXPECT_EQ(me->SelectedHouse(), nullptr);
    EXPECT_EQ(ways.NumActive(), 0u);
    Release();
    EXPECT_FALSE(own->HasWayWith(*target));
}

}  // namespace
}  // namespace GameplayTest
