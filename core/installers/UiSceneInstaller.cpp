/*
 * Builds the house overlay factory and the layer that uses it, linked to the game scene's
 * controller. InstallBindings comes before Initialize, and the game scene's installer must have
 * its own bindings by then.
 */
#include "core/installers/UiSceneInstaller.h"

#include "core/installers/GameSceneInstaller.h"
#include "core/installers/ProjectInstaller.h"
#include "ui/windows/level/HouseUiFactory.h"
#include "ui/windows/level/HouseUiLayer.h"

namespace Installers {

UiSceneInstaller::UiSceneInstaller(ProjectInstaller& project, GameSceneInstaller& gameScene)
    : project_(project), gameScene_(gameScene) {}

UiSceneInstaller::~UiSceneInstaller() {
    Dispose();
}

void UiSceneInstaller::InstallBindings() {
    UI::HouseUiFactory::RegisterTemplate(project_.Resources());
    houseUiFactory_ = std::make_unique<UI::HouseUiFactory>(project_.Resources());
    houseUiLayer_ = std::make_unique<UI::HouseUiLayer>(
        project_.World(), gameScene_.GameController(), *houseUiFactory_);
}

void UiSceneInstaller::Initialize() {
    houseUiLayer_->Initialize();
}

void UiSceneInstaller::Dispose() {
    // The layer is null if InstallBindings never ran, and the destructor comes through here too.
    if (houseUiLayer_) houseUiLayer_->Dispose();
}

}  // namespace Installers
