#pragma once

namespace Installers {

class GameSceneInstaller;

// The UI scene's objects. Screens see the game scene's services through it; the screens
// themselves register here as they are built.
class UiSceneInstaller {
public:
    explicit UiSceneInstaller(GameSceneInstaller& gameScene) : gameScene_(gameScene) {}
    void InstallBindings() {}
    void Initialize() {}
    GameSceneInstaller& GameScene() const { return gameScene_; }

private:
    GameSceneInstaller& gameScene_;
};

}  // namespace Installers
