/*
 * Runs the composed game headless and checks the overlays drawn over buildings: one view per
 * building in the same order, its text, position and way dots, and the floating plus text for
 * resource gains. Tests reach the overlay layer through the UI scene and the buildings through the
 * current level, start play, step frames, and compare each view with the building it points to.
 * The expected values come from the live buildings, not from fixed numbers.
 */
#include <gtest/gtest.h>

#include "core/GameApp.h"
#include "core/installers/GameSceneInstaller.h"
#include "core/installers/UiSceneInstaller.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/houses/House.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/LevelController.h"
#include "tests/fixtures/ComposedGame.h"
#include "ui/windows/level/HouseUiLayer.h"
#include "ui/windows/level/HouseUiView.h"
#include "ui/windows/level/TextOnHouseController.h"
#include "ui/windows/level/WayDot.h"

namespace UI {
namespace {

// A real level through the whole composition: the UI scene makes the overlays.
struct LevelOverlays : ::testing::Test, TestSupport::ComposedGame {
    HouseUiLayer& Layer() { return app->UiScene()->HouseUiLayer(); }
    Game::Levels::LevelController& Level() {
        // Dereferences the current level unchecked, so a level must be loaded. Call it anew after
        // a restart, because the old reference then points to a freed level.
        return *app->GameScene()->GameController().CurrentLevel();
    }
    void Start() {
        app->GameScene()->GameController().StartLevel();
        RunFrames(2);
    }
};

TEST_F(LevelOverlays, OneOverlayPerBuildingInOrderShownOnlyWhilePlayed) {
    ASSERT_NE(app->UiScene(), nullptr);
    ASSERT_NE(app->GameScene()->GameController().CurrentLevel(), nullptr);
    const auto& buildings = Level().Buildings();
    ASSERT_FALSE(buildings.empty());
    // Must be an ASSERT: the loop below indexes the views by building number and would run past
    // the end if there were fewer.
    ASSERT_EQ(Layer().Views().size(), buildings.size());
    for (std::size_t i = 0; i < buildings.size(); ++i)
        EXPECT_EQ(Layer().Views()[i]->GetBuilding(), buildings[i]);
    EXPECT_FALSE(Layer().CanvasObject()->ActiveSelf()) << "hidden before the level is played";

    Start();
    EXPECT_TRUE(Layer().CanvasObject()->ActiveSelf());
    Engine::RenderFrame frame;
    Engine::Canvas::EmitAll(*world, frame);
    // At least, not exactly, because the frame collects the texts of all canvases in the world.
    EXPECT_GE(frame.uiTexts.size(), buildings.size()) << "every building shows its level";
}

// A restart frees the played level at once while its map lives to the end of the frame; the
// computer sides and the overlays must not reach into the freed one.
TEST_F(LevelOverlays, RestartDuringPlayRebuildsTheOverlays) {
    Start();
    RunFrames(120);
    app->GameScene()->GameController().Restart();
    RunFrames(3);
    // Fetched after the restart on purpose; a list taken before it would belong to the freed
    // level.
    const auto& buildings = Level().Buildings();
    ASSERT_EQ(Layer().Views().size(), buildings.size());
    for (std::size_t i = 0; i < buildings.size(); ++i)
        EXPECT_EQ(Layer().Views()[i]->GetBuilding(), buildings[i]);
    // The rebuilt level is played as well, so that overlays and computer sides run against the new
    // buildings and not just get created.
    Start();
    RunFrames(120);
    EXPECT_EQ(Level().State().Value(), Enums::LevelState::Started);
}

TEST_F(LevelOverlays, TextPositionAndDotsFollowTheHouse) {
    Start();
    RunFrames(60 * 6);  // the computer side has drawn ways by now, the free houses have grown
    int usedSlots = 0;
    for (const auto& ref : Layer().Views()) {
        HouseUiView& view = *ref;
        Game::Houses::Building& b = *view.GetBuilding();
        EXPECT_EQ(view.level->text, b.HouseLevelText().Value());
        auto* rect = view.GetComponent<Engine::RectTransform>();
        EXPECT_EQ(rect->anchoredPosition, b.UiPosition());
        auto* house = dynamic_cast<Game::Houses::House*>(&b);
        if (!house) continue;
        const int available = house->AvailableWays().Value();
        const int free = house->FreeWaysCount().Value();
        // The free count can drop below zero, so it is clamped: with 2 available and -1 free, 2
        // slots are used, not 3.
        usedSlots += available - std::max(free, 0);
        for (std::size_t i = 0; i < view.wayDots.size(); ++i) {
            WayDot& dot = *view.wayDots[i];
            // With 3 ways available and 1 free, dot 0 is active in its default colour, dots 1 and
            // 2 are active but transparent, and dot 3 is inactive. The colour is checked on
            // inactive dots too.
            const int slot = static_cast<int>(i);
            EXPECT_EQ(dot.GetGameObject().ActiveSelf(), slot < available) << b.Name() << " " << i;
            EXPECT_EQ(dot.dot->color, slot < free ? dot.defaultColor : dot.TransparencyColor())
                << b.Name() << " " << i;
        }
        EXPECT_EQ(view.houseIcon->GetGameObject().ActiveSelf(), house->IsSpecial());
    }
    EXPECT_GT(usedSlots, 0) << "some way is drawn, so some dot shows a used slot";

    // A screen of another shape moves every overlay to where its building now projects.
    HouseUiView& first = *Layer().Views().front();
    const glm::vec2 before = first.GetComponent<Engine::RectTransform>()->anchoredPosition;
    // Nothing else changes here, so the move one frame later comes from the new screen shape.
    world->GetInput().SetScreenSize(1080, 2400);
    RunFrames(1);
    const glm::vec2 after = first.GetComponent<Engine::RectTransform>()->anchoredPosition;
    EXPECT_NE(after, before);
    EXPECT_EQ(after, first.GetBuilding()->UiPosition());
}

TEST_F(LevelOverlays, ResourceGainsShowAsOnePlusAfterTheRunningOne) {
    Start();
    HouseUiView* view = nullptr;
    Game::Houses::House* house = nullptr;
    // Picks the first view whose building is a House, since other building kinds lack the resource
    // event. The view and the house are set together, so the one null check after the loop covers
    // both.
    for (const auto& ref : Layer().Views())
        if (auto* h = dynamic_cast<Game::Houses::House*>(ref->GetBuilding()); h && !view)
            view = ref.Get(), house = h;
    ASSERT_NE(house, nullptr);
    TextOnHouseController& plus = *view->textOnHouseController;
    Engine::Text& text = *plus.counterText;

    // Raised directly on the house, so the amount is known and no real gain has to be waited for.
    // The text changes at once, before any frame runs.
    house->OnHouseLevelChangedFromResource().OnNext(3);
    EXPECT_EQ(text.text, "+3");
    RunFrames(6);
    EXPECT_GT(text.color.w, 0.0f) << "fading in";
    // Two more arrive while it runs: held back, then shown together.
    house->OnHouseLevelChangedFromResource().OnNext(2);
    house->OnHouseLevelChangedFromResource().OnNext(4);
    EXPECT_EQ(text.text, "+3");
    EXPECT_EQ(plus.PendingAmount(), 6);
    // An upper bound for one run of the text, taken from the component's own durations so that
    // retuning them does not break the test. The 6 extra frames below cover the fraction lost in
    // the cast to int.
    const float total = 2.0f * plus.fadeOutDuration + plus.delayBetweenFade + plus.fadeInDuration;
    RunFrames(static_cast<int>(total * 60.0f) + 6);
    // The held-back gains 2 and 4 come out as one sum, and taking them empties the pending amount.
    EXPECT_EQ(text.text, "+6");
    EXPECT_EQ(plus.PendingAmount(), 0);
    // A second full wait lets the +6 run end too; with nothing pending, no third one follows.
    RunFrames(static_cast<int>(total * 60.0f) + 6);
    EXPECT_TRUE(plus.CanAnimate());
    EXPECT_LE(text.color.w, 0.0f) << "gone once it has run";
}

}  // namespace
}  // namespace UI
