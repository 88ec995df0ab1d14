#include "core/installers/UiSceneInstaller.h"

#include "core/installers/GameSceneInstaller.h"
#include "core/installers/ProjectInstaller.h"
#include "ui/windows/level/HouseUiFactory.h"
#include "ui/windows/level/HouseUiLayer.h"
#include "ui/windows/settings/SoundSettingsToggles.h"
#include "game/levels/ChangedConstants.h"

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
    soundToggles_ = std::make_unique<UI::Windows::Settings::SoundSettingsToggles>(
        project_.Constants(), gameScene_.Sound().Controller());
}

void UiSceneInstaller::Initialize() {
    houseUiLayer_->Initialize();
    // The settings popup's own initialisation will do this once it exists.
    soundToggles_->SyncToSoundLibrary();
}

void UiSceneInstaller::Dispose() {
    if (houseUiLayer_) houseUiLayer_->Dispose();
}

}  // namespace Installers
