/*
 * Keeps one window open at a time with a list of popups above it, and switches windows as the
 * level, the ad break and the back key demand. Initialize subscribes to level changes and
 * broadcast events; each new level then gets its own watches on its state, and these open the
 * level, victory or defeat window. Windows are found by type among the registered ones, so
 * registration must come before any switch. Popups leave the list only when their close task ends,
 * and a generation number tells a finished close from one overtaken by a reopening.
 */
#include "ui/windows/base/WindowsContainerController.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Log.h"
#include "game/houses/GameServices.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "support/MonoEventsBroadcaster.h"
#include "ui/ads/TestAdsOverlay.h"
#include "ui/windows/BackKeyRules.h"
#include "ui/windows/adbreak/AdBreakWindowController.h"
#include "ui/windows/base/UiSounds.h"
#include "ui/windows/level/LevelWindowController.h"
#include "ui/windows/lose/LoseWindowController.h"
#include "ui/windows/main/MainWindowController.h"
#include "ui/windows/victory/VictoryWindowController.h"

namespace UI {

using Other::ChangedConstants;

WindowsContainerController::WindowsContainerController(
    Engine::World& world, Game::IGameFlow& gameController,
    Core::MonoEventsBroadcaster& monoEventsBroadcaster, const UiSounds& sounds)
    : world_(world),
      gameController_(gameController),
      monoEventsBroadcaster_(monoEventsBroadcaster),
      sounds_(sounds) {}

WindowsContainerController::~WindowsContainerController() {
    *alive_ = false;
    // Drops the subscriptions that captured this. Close flows still waiting are not among them;
    // they check the alive flag cleared above.
    Dispose();
}

void WindowsContainerController::RegisterWindow(WindowBaseController& window) {
    // Windows are held by plain pointer and must outlive the manager. Registering one twice would
    // initialize it twice, so a repeat is ignored.
    if (std::find(windows_.begin(), windows_.end(), &window) == windows_.end())
        windows_.push_back(&window);
}

void WindowsContainerController::InitializeWindows() {
    for (WindowBaseController* w : windows_) w->Initialize();
}

void WindowsContainerController::Initialize() {
    // A level that goes away takes its state watches with it at once, before its object dies.
    gameController_.Level()
        .SubscribeChanges([this](Game::Ways::ILevelInfo*) {
            levelEventsDisposable_.Clear();
            level_ = nullptr;
        })
        .AddTo(levelChangeDisposable_);
    Engine::ObserveEveryValueChanged(
        world_.Watches(),
        [this] {
            // The load count is part of the watched value, so loading again with the same level
            // pointer still counts as a change: (A, 1) becomes (A, 2).
            return std::make_pair(gameController_.Level().Value(), gameController_.LevelLoads());
        },
        [this](std::pair<Game::Ways::ILevelInfo*, unsigned> loaded) {
            Game::Ways::ILevelInfo* level = loaded.first;
            if (level) OnLevelChanged(*level);
        })
        .AddTo(levelChangeDisposable_);
    monoEventsBroadcaster_.BackClicked.Subscribe([this](Engine::Unit) { OnBackClick(); })
        .AddTo(levelChangeDisposable_);
    monoEventsBroadcaster_.interStartShow.Subscribe([this](Engine::Unit) { OpenAdBreak(); })
        .AddTo(levelChangeDisposable_);
    // The level window comes back only when the ad did not follow a victory and the level is still
    // Started. Otherwise the flag is cleared and the open screen stays.
    monoEventsBroadcaster_.interEndShow
        .Subscribe([this](bool isFromVictory) {
            // A victory or defeat that came during the ad keeps its screen.
            if (isFromVictory || !level_ || level_->State().Value() != Enums::LevelState::Started)
                ChangedConstants::SetIsAdBreakOpened(false);
            else
                OpenGameWindow();
        })
        .AddTo(levelChangeDisposable_);
}

void WindowsContainerController::Dispose() {
    levelEventsDisposable_.Clear();
    levelChangeDisposable_.Clear();
}

// Matches the exact dynamic type, so asking for a base class does not find a derived window. An
// unregistered type throws instead of returning null.
WindowBaseController& WindowsContainerController::Find(const std::type_info& type) const {
    for (WindowBaseController* w : windows_)
        if (typeid(*w) == type) return *w;
    throw std::out_of_range(std::string("WindowsContainerController: no window of type ") +
                            type.name());
}

void WindowsContainerController::OpenWindowAt(WindowBaseController& window) {
    if (&window == openedWindow_) return;
    WindowBaseController* previous = openedWindow_;
    // Set first: a flow started by Open that switches screens sees the new window as open.
    openedWindow_ = &window;
    if (previous) previous->Close();
    // Closing the previous window may itself have switched screens. Opening this one then would
    // leave two windows showing.
    if (openedWindow_ == &window) window.Open();
}

void WindowsContainerController::OpenPopupAt(WindowBaseController& window) {
    for (OpenedPopup& p : openedPopups_)
        if (p.window == &window) {
            if (!p.closing) return;
            // Opened again during its close animation: it stays where it was in the list.
            p.closing = false;
            // The close still under way captured the old number, say 0; it now finds 1 and leaves
            // the popup in the list.
            ++*p.generation;
            window.Open();
            return;
        }
    // The popup is listed and its canvas ordered before Open runs, so code started by Open already
    // finds it in place.
    openedPopups_.push_back({&window, false, std::make_shared<int>(0)});
    OrderPopups();
    window.Open();
}

void WindowsContainerController::ClosePopupOf(const std::type_info& type) {
    for (std::size_t i = 0; i < openedPopups_.size(); ++i)
        if (!openedPopups_[i].closing && typeid(*openedPopups_[i].window) == type) {
            StartClose(i);
            return;
        }
}

void WindowsContainerController::CloseLastPopup() {
    // Walks from the newest popup down and passes over those already closing, so two quick calls
    // close two popups.
    for (std::size_t i = openedPopups_.size(); i-- > 0;)
        if (!openedPopups_[i].closing) {
            StartClose(i);
            return;
        }
}

void WindowsContainerController::StartClose(std::size_t index) {
    OpenedPopup& entry = openedPopups_[index];
    // Marked before CloseAsync runs, so a close request made from inside it does not start a
    // second close of this popup.
    entry.closing = true;
    // Copied out because CloseAsync may open or close popups, which can move the list's storage
    // and leave entry dangling.
    WindowBaseController* window = entry.window;
    std::shared_ptr<int> generation = entry.generation;
    const int closingGeneration = *generation;
    Engine::Task<> close = window->CloseAsync();
    auto finish = [this, window, generation, closingGeneration, alive = alive_] {
        if (!*alive || *generation != closingGeneration) return;
        // Searched by window because the index may have shifted while the close ran.
        auto it = std::find_if(openedPopups_.begin(), openedPopups_.end(),
                               [window](const OpenedPopup& p) { return p.window == window; });
        if (it != openedPopups_.end() && it->closing) openedPopups_.erase(it);
        OrderPopups();
    };
    // A close without animation is finished here, so the popup is already off the list when the
    // caller continues.
    if (close.IsCompleted()) {
        finish();
        return;
    }
    // The lambda captures nothing and takes the task and callback as parameters. The coroutine
    // frame keeps parameters, whereas captures would die with the temporary lambda at the end of
    // this statement.
    [](Engine::Task<> task, std::function<void()> done) -> Engine::Flow {
        try {
            // A close that throws still has to take its popup off the list, so the exception is
            // swallowed and done runs either way.
            co_await task;
        } catch (...) {
        }
        done();
    }(std::move(close), finish);
}

void WindowsContainerController::OrderPopups() {
    int order = kFirstPopupOrder;
    // Three popups get 500, 501 and 502. One without a view or canvas uses up no number, and one
    // that is closing keeps its place.
    for (OpenedPopup& p : openedPopups_)
        if (WindowBaseView* view = p.window->View())
            if (Engine::Canvas* canvas = view->ViewCanvas()) canvas->sortingOrder = order++;
}

std::vector<WindowBaseController*> WindowsContainerController::OpenedPopups() const {
    std::vector<WindowBaseController*> out;
    for (const OpenedPopup& p : openedPopups_) out.push_back(p.window);
    return out;
}

bool WindowsContainerController::IsPopupClosing(const WindowBaseController& popup) const {
    for (const OpenedPopup& p : openedPopups_)
        if (p.window == &popup) return p.closing;
    return false;
}

void WindowsContainerController::OnLevelChanged(Game::Ways::ILevelInfo& level) {
    level_ = &level;
    // The old watches read their level by reference, so they must go before the new ones are
    // added.
    levelEventsDisposable_.Clear();
    // No break outlives its level: a restart during one must not leave the next level's
    // screen thinking it returns from an ad.
    ChangedConstants::SetIsAdBreakOpened(false);
    // Each watch follows the level's state and calls its opener when the wanted state arrives. All
    // of them sit in levelEventsDisposable_, so they end together with the level.
    auto watch = [this, &level](Enums::LevelState wanted,
                                void (WindowsContainerController::*open)()) {
        Engine::ObserveEveryValueChanged(
            world_.Watches(), [&level] { return level.State().Value(); },
            [this, wanted, open](Enums::LevelState state) {
                if (state == wanted) (this->*open)();
            })
            .AddTo(levelEventsDisposable_);
    };
    watch(Enums::LevelState::Started, &WindowsContainerController::OpenGameWindow);
    watch(Enums::LevelState::Win, &WindowsContainerController::OpenWinWindow);
    watch(Enums::LevelState::Lose, &WindowsContainerController::OpenLoseWindow);
    // A level already in play must not be covered by the main window.
    if (level.State().Value() != Enums::LevelState::Started) OpenMainWindow();
}

void WindowsContainerController::OnBackClick() {
    Windows::BackKeyContext context;
    // A full-screen ad keeps the key, as the phone's ad activity would.
    context.adShowing = TestAdsOverlay::IsFullScreenShowing();
    context.adBreakOpen = ChangedConstants::IsAdBreakOpened();
    WindowBaseController* top = nullptr;
    // The list is in opening order, so the last popup not closing is the top one.
    for (const OpenedPopup& p : openedPopups_)
        if (!p.closing) top = p.window;
    context.popupOpen = top != nullptr;
    context.mainWindowOpen =
        openedWindow_ && typeid(*openedWindow_) == typeid(MainWindowController);
    // With no level the rules see the Loaded state.
    context.levelState = level_ ? level_->State().Value() : Enums::LevelState::Loaded;
    context.canQuit = static_cast<bool>(openExitPopup_);
    switch (Windows::DecideBackKey(context)) {
        case Windows::BackKeyAction::TopPopup:
            // TopPopup may be decided only when popupOpen was set, since top is null otherwise.
            top->OnBackKey();
            break;
        case Windows::BackKeyAction::PauseLevel:
            if (pauseRequest_) pauseRequest_();
            break;
        case Windows::BackKeyAction::OpenExitPopup:
            OpenExitGamePopUp();
            break;
        case Windows::BackKeyAction::Nothing:
            break;
    }
}

void WindowsContainerController::OpenExitGamePopUp() {
    if (openExitPopup_) openExitPopup_();
}

void WindowsContainerController::OpenMainWindow() {
    OpenWindow<MainWindowController>();
}

void WindowsContainerController::OpenGameWindow() {
    OpenWindow<LevelWindowController>();
    // Cleared after the switch, so the level window can still tell during Open that it returns
    // from an ad break.
    ChangedConstants::SetIsAdBreakOpened(false);
}

void WindowsContainerController::OpenWinWindow() {
    OpenWindow<VictoryWindowController>();
    // Called directly rather than through a wrapper, so an unset sound must be checked here.
    if (sounds_.playMusicOnWin) sounds_.playMusicOnWin("OpenVictoryWindow");
}

void WindowsContainerController::OpenLoseWindow() {
    OpenWindow<LoseWindowController>();
    if (sounds_.playMusicOnLose) sounds_.playMusicOnLose("OpenLoseWindow");
}

void WindowsContainerController::OpenAdBreak() {
    // Set before the switch, so the window being closed can already see that an ad break is the
    // cause.
    ChangedConstants::SetIsAdBreakOpened(true);
    OpenWindow<AdBreakWindowController>();
}

}  // namespace UI
