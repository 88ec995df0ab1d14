/*
 * Owns the UI objects of one scene and hands them out to other code by reference or pointer. The
 * caller constructs it, optionally sets a quit action, then calls InstallBindings, Initialize and
 * finally Dispose. Whether screens exist is fixed at construction and decides which accessors
 * return null. The project and game scene installers are borrowed and must outlive this object,
 * because even its destructor may reach into the game scene.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "ui/windows/base/UiSounds.h"
#include "ui/windows/level/GameSpeedControl.h"

namespace Core {
// Forward declarations are enough here because the members are only held through unique_ptr and
// the accessors only form references or pointers.
class TimeScaleOwner;
}
namespace UI {
class HouseUiFactory;
class HouseUiLayer;
class HudController;
class WindowsContainerController;
class WindowCommands;
class WindowBaseController;
class MainWindowController;
class LevelWindowController;
class VictoryWindowController;
class LoseWindowController;
class AdBreakWindowController;
class ResumePopupController;
class SettingsPopupController;
class ExitGamePopUpController;
class DailyChallengesController;
struct ScreenContext;
}  // namespace UI

namespace UI::Windows::Settings {
class SoundSettingsToggles;
}

namespace Installers {

class GameSceneInstaller;
class ProjectInstaller;

// The UI scene's objects: the overlay template and factory, the building overlays and, with
// screens on, the window manager with every screen registered in its order.
class UiSceneInstaller {
public:
    UiSceneInstaller(ProjectInstaller& project, GameSceneInstaller& gameScene, bool screens);
    UiSceneInstaller(const UiSceneInstaller&) = delete;
    UiSceneInstaller& operator=(const UiSceneInstaller&) = delete;
    // Defined in the source file, where the forward-declared types are complete, as unique_ptr
    // needs in order to delete them.
    ~UiSceneInstaller();

    // Creates the objects without starting them; call it once, before Initialize.
    void InstallBindings();
    void Initialize();
    // Stops the objects but does not free them, so the accessors stay valid until destruction.
    void Dispose();
    // The exit popup's "yes"; set before InstallBindings. Empty: no exit popup (the web).
    void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    GameSceneInstaller& GameScene() const { return gameScene_; }
    // The reference accessors down to TimeScale dereference their pointers unchecked, so they may
    // be used only after InstallBindings.
    UI::HouseUiFactory& HouseUiFactory() const { return *houseUiFactory_; }
    UI::HouseUiLayer& HouseUiLayer() const { return *houseUiLayer_; }
    UI::Windows::Settings::SoundSettingsToggles& SoundToggles() const { return *soundToggles_; }
    Core::TimeScaleOwner& TimeScale() const { return *timeScale_; }
    // Null without screens.
    UI::WindowsContainerController* Windows() const { return windows_.get(); }
    // Like Windows, the pointer accessors below return null without screens and before
    // InstallBindings.
    UI::LevelWindowController* LevelWindow() const { return level_.get(); }
    UI::VictoryWindowController* VictoryWindow() const { return victory_.get(); }
    UI::LoseWindowController* LoseWindow() const { return lose_.get(); }
    UI::ResumePopupController* ResumePopup() const { return resume_.get(); }
    UI::SettingsPopupController* SettingsPopup() const { return settings_.get(); }
    // The click and music sounds; the sound library fills them in.
    UI::UiSounds& Sounds() { return sounds_; }

private:
    void HoldTimeForPauseAndSpeed();
    void InstallScreens();

    ProjectInstaller& project_;
    GameSceneInstaller& gameScene_;
    bool screens_;
    UI::UiSounds sounds_;
    // Members are destroyed in reverse order, so the time scale owner outlives the controllers,
    // the speed control and the pause hold declared after it.
    std::unique_ptr<Core::TimeScaleOwner> timeScale_;
    std::unique_ptr<UI::HouseUiFactory> houseUiFactory_;
    std::unique_ptr<UI::HouseUiLayer> houseUiLayer_;
    std::unique_ptr<UI::Windows::Settings::SoundSettingsToggles> soundToggles_;
    std::unique_ptr<UI::HudController> hud_;
    std::unique_ptr<UI::ScreenContext> context_;
    std::unique_ptr<UI::WindowsContainerController> windows_;
    std::unique_ptr<UI::WindowCommands> commands_;
    std::unique_ptr<UI::MainWindowController> main_;
    std::unique_ptr<UI::LevelWindowController> level_;
    std::unique_ptr<UI::VictoryWindowController> victory_;
    std::unique_ptr<UI::LoseWindowController> lose_;
    std::unique_ptr<UI::AdBreakWindowController> adBreak_;
    std::unique_ptr<UI::ResumePopupController> resume_;
    std::unique_ptr<UI::DailyChallengesController> daily_;
    std::unique_ptr<UI::SettingsPopupController> settings_;
    std::unique_ptr<UI::ExitGamePopUpController> exit_;
    std::function<void()> quit_;
    // The level window holds a raw pointer to this. Dispose shuts the windows down while it is
    // still alive.
    std::unique_ptr<UI::Windows::Level::GameSpeedControl> gameSpeed_;
    Engine::Disposable gameSpeedWatch_;
    Engine::Disposable pauseHold_;
    // Set once and never cleared, so an installer cannot be used again after Dispose.
    bool disposed_ = false;
};

}  // namespace Installers
