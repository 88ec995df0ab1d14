#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "game/Enums.h"
#include "ui/windows/base/WindowBaseController.h"

namespace Engine {
class World;
}
namespace Core {
class MonoEventsBroadcaster;
}
namespace Game {
class IGameFlow;
}
namespace Game::Ways {
class ILevelInfo;
}

namespace UI {

struct UiSounds;
class MainWindowController;
class LevelWindowController;
class VictoryWindowController;
class LoseWindowController;
class AdBreakWindowController;

// The one manager of the screens: one open window, popups above it in the order they opened,
// and the switches that follow the current level's state, the in-level interstitial and the
// back key.
class WindowsContainerController {
public:
    WindowsContainerController(Engine::World& world, Game::IGameFlow& gameController,
                               Core::MonoEventsBroadcaster& monoEventsBroadcaster,
                               const UiSounds& sounds);
    WindowsContainerController(const WindowsContainerController&) = delete;
    WindowsContainerController& operator=(const WindowsContainerController&) = delete;
    ~WindowsContainerController();

    void RegisterWindow(WindowBaseController& window);
    void InitializeWindows();
    void Initialize();
    void Dispose();

    template <class T>
    void OpenWindow() {
        OpenWindowAt(Find(typeid(T)));
    }
    template <class T>
    void OpenPopup() {
        OpenPopupAt(Find(typeid(T)));
    }
    template <class T>
    void ClosePopup() {
        ClosePopupOf(typeid(T));
    }
    void CloseLastPopup();

    // The back key's exit question on the main screen; the composition sets it with the popup.
    void SetExitGamePopUp(std::function<void()> open) { openExitPopup_ = std::move(open); }
    // The back key's pause of a level in play; the composition sets it with the pause popup.
    void SetPauseRequest(std::function<void()> pause) { pauseRequest_ = std::move(pause); }

    WindowBaseController* OpenedWindow() const { return openedWindow_; }
    // Open popups in opening order; one that is closing stays until its close ends.
    std::vector<WindowBaseController*> OpenedPopups() const;
    bool IsPopupClosing(const WindowBaseController& popup) const;
    const std::vector<WindowBaseController*>& Windows() const { return windows_; }

    // Popup canvases paint from this order up, one step per popup.
    static constexpr int kFirstPopupOrder = 500;

private:
    struct OpenedPopup {
        WindowBaseController* window;
        bool closing = false;
        std::shared_ptr<int> generation;
    };

    WindowBaseController& Find(const std::type_info& type) const;
    void OpenWindowAt(WindowBaseController& window);
    void OpenPopupAt(WindowBaseController& window);
    void ClosePopupOf(const std::type_info& type);
    void StartClose(std::size_t index);
    void OrderPopups();

    void OnLevelChanged(Game::Ways::ILevelInfo& level);
    void OnBackClick();
    void OpenMainWindow();
    void OpenGameWindow();
    void OpenWinWindow();
    void OpenLoseWindow();
    void OpenAdBreak();
    void OpenExitGamePopUp();

    Engine::World& world_;
    Game::IGameFlow& gameController_;
    Core::MonoEventsBroadcaster& monoEventsBroadcaster_;
    const UiSounds& sounds_;
    std::vector<WindowBaseController*> windows_;
    std::vector<OpenedPopup> openedPopups_;
    WindowBaseController* openedWindow_ = nullptr;
    Game::Ways::ILevelInfo* level_ = nullptr;
    Engine::CompositeDisposable levelEventsDisposable_;
    Engine::CompositeDisposable levelChangeDisposable_;
    std::function<void()> openExitPopup_;
    std::function<void()> pauseRequest_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What screen controllers use to switch screens.
class WindowCommands {
public:
    explicit WindowCommands(WindowsContainerController& manager) : manager_(manager) {}
    template <class T>
    void OpenWindow() {
        manager_.OpenWindow<T>();
    }
    template <class T>
    void OpenPopup() {
        manager_.OpenPopup<T>();
    }
    template <class T>
    void ClosePopup() {
        manager_.ClosePopup<T>();
    }
    void CloseLastPopup() { manager_.CloseLastPopup(); }

private:
    WindowsContainerController& manager_;
};

}  // namespace UI
