/*
 * Exercises the manager that keeps one open window and an ordered list of popups. Fake screens
 * count their opens and closes, can run a callback while opening, and can hold a close unfinished
 * until the test completes it. This lets the tests interleave calls that real animations would
 * spread over time, such as reopening a popup whose close is still running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "game/houses/GameServices.h"
#include "support/MonoEventsBroadcaster.h"
#include "ui/windows/base/UiSounds.h"
#include "ui/windows/base/WindowsContainerController.h"

namespace UI {
namespace {

// Satisfies the game interface the manager asks for, with no level, no level loads and calls that
// do nothing.
struct NoGame : Game::IGameFlow {
    const Engine::ReadOnlyReactiveProperty<Game::Ways::ILevelInfo*>& Level() const override {
        return level;
    }
    unsigned LevelLoads() const override { return 0; }
    void GetNewHouseParams(Game::Houses::House&, Enums::PlayerType, Enums::WarriorType) override {}
    void ShowInterOnCapture() override {}
    Engine::ReactiveProperty<Game::Ways::ILevelInfo*> level{nullptr};
};

// Counts its opens and closes; a popup's close can be held open like an animation.
class Screen : public WindowBaseController {
public:
    explicit Screen(WindowBaseView& view) : WindowBaseController(view) {}
    void Open() override {
        ++opens;
        // Runs inside Open, after the count, so a test can call back into the manager while it is
        // still opening this screen.
        if (onOpen) onOpen();
    }
    void Close() override { ++closes; }
    // Counts the close at once, then returns either a finished task or one that stays pending
    // until the test calls SetResult on closing. Each animated close replaces the stored source,
    // so finish the earlier close before starting another.
    Engine::Task<> CloseAsync() override {
        Close();
        if (!animated) return Engine::Task<>::Completed();
        closing = std::make_unique<Engine::TaskCompletionSource<>>();
        return closing->GetTask();
    }
    int opens = 0, closes = 0;
    bool animated = false;
    std::unique_ptr<Engine::TaskCompletionSource<>> closing;
    std::function<void()> onOpen;
};
// The manager is asked for screens by type, so each fake needs a class of its own even though they
// add nothing.
class WindowA : public Screen {
    using Screen::Screen;
};
class WindowB : public Screen {
    using Screen::Screen;
};
class PopupA : public Screen {
    using Screen::Screen;
};
class PopupB : public Screen {
    using Screen::Screen;
};

// Member order matters: the manager takes references to the world, game, broadcaster and sounds,
// so it is declared last, built after them and destroyed before them.
struct Windows : ::testing::Test {
    Engine::World world;
    NoGame game;
    UiSounds sounds;
    Core::MonoEventsBroadcaster* broadcaster =
        &world.CreateGameObject("events").AddComponent<Core::MonoEventsBroadcaster>();
    WindowBaseView& View(const char* name) {
        return world.CreateGameObject(name).AddComponent<WindowBaseView>();
    }
    WindowA a{View("a")};
    WindowB b{View("b")};
    PopupA p{View("p")};
    PopupB q{View("q")};
    WindowsContainerController manager{world, game, *broadcaster, sounds};

    void SetUp() override {
        for (Screen* s : std::initializer_list<Screen*>{&a, &b, &p, &q}) manager.RegisterWindow(*s);
    }
    std::vector<WindowBaseController*> Popups() const { return manager.OpenedPopups(); }
};

TEST_F(Windows, TheOpenWindowIsNeverReopenedAndTheLastOneCloses) {
    manager.OpenWindow<WindowA>();
    manager.OpenWindow<WindowA>();
    EXPECT_EQ(a.opens, 1);
    manager.OpenWindow<WindowB>();
    EXPECT_EQ(a.closes, 1);
    EXPECT_EQ(manager.OpenedWindow(), &b);
}

TEST_F(Windows, AnOpenThatSwitchesScreensLeavesTheSwitchedToWindowOpen) {
    // The switch to B happens while the call that opens A is still on the stack. When that outer
    // call resumes, it must not put A back as the open window.
    a.onOpen = [this] { manager.OpenWindow<WindowB>(); };
    manager.OpenWindow<WindowA>();
    EXPECT_EQ(manager.OpenedWindow(), &b);
    EXPECT_EQ(b.opens, 1);
    EXPECT_EQ(a.closes, 1);
}

TEST_F(Windows, PopupsAreNeverDoubledAndKeepTheirOpeningOrder) {
    manager.OpenPopup<PopupA>();
    manager.OpenPopup<PopupB>();
    // Opening A again neither calls Open nor moves it to the end, so B is still the last popup and
    // is the one closed below.
    manager.OpenPopup<PopupA>();
    EXPECT_EQ(p.opens, 1);
    EXPECT_EQ(Popups(), (std::vector<WindowBaseController*>{&p, &q}));
    manager.CloseLastPopup();
    EXPECT_EQ(Popups(), (std::vector<WindowBaseController*>{&p}));
    EXPECT_EQ(q.closes, 1);
}

TEST_F(Windows, APopupReopenedDuringItsCloseAnimationStaysOpenInItsPlace) {
    p.animated = true;
    manager.OpenPopup<PopupA>();
    manager.OpenPopup<PopupB>();
    manager.ClosePopup<PopupA>();
    EXPECT_TRUE(manager.IsPopupClosing(p));
    EXPECT_EQ(Popups().size(), 2u);  // listed until its close ends

    manager.OpenPopup<PopupA>();
    // Unlike a popup that is simply open, one that is closing gets a second Open call, and its
    // close is cancelled without losing its place ahead of B.
    EXPECT_EQ(p.opens, 2);
    EXPECT_FALSE(manager.IsPopupClosing(p));
    // The stale close ends later and must not take the reopened popup away.
    p.closing->SetResult();
    EXPECT_EQ(Popups(), (std::vector<WindowBaseController*>{&p, &q}));

    // A fresh close gets its own source and is not cancelled, so this time finishing it does
    // remove A and leaves B.
    manager.ClosePopup<PopupA>();
    p.closing->SetResult();
    EXPECT_EQ(Popups(), (std::vector<WindowBaseController*>{&q}));
}

}  // namespace
}  // namespace UI
