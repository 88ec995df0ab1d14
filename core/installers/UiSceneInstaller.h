#pragma once

#include <memory>

namespace UI {
class HouseUiFactory;
class HouseUiLayer;
}  // namespace UI

namespace UI::Windows::Settings {
class SoundSettingsToggles;
}

namespace Installers {

class GameSceneInstaller;
class ProjectInstaller;

// The UI scene's objects: the overlay template and factory, and the level screen's building
// overlays. Screens see the game scene's services through it; the screens themselves register
// here as they are built.
class UiSceneInstaller {
public:
    UiSceneInstaller(ProjectInstaller& project, GameSceneInstaller& gameScene);
    UiSceneInstaller(const UiSceneInstaller&) = delete;
    UiSceneInstaller& operator=(const UiSceneInstaller&) = delete;
    ~UiSceneInstaller();

    void InstallBindings();
    void Initialize();
    void Dispose();

    GameSceneInstaller& GameScene() const { return gameScene_; }
    UI::HouseUiFactory& HouseUiFactory() const { return *houseUiFactory_; }
    UI::HouseUiLayer& HouseUiLayer() const { return *houseUiLayer_; }
    UI::Windows::Settings::SoundSettingsToggles& SoundToggles() const { return *soundToggles_; }

private:
    ProjectInstaller& project_;
    GameSceneInstaller& gameScene_;
    std::unique_ptr<UI::HouseUiFactory> houseUiFactory_;
    std::unique_ptr<UI::HouseUiLayer> houseUiLayer_;
    std::unique_ptr<UI::Windows::Settings::SoundSettingsToggles> soundToggles_;
};

}  // namespace Installers
