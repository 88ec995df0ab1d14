/*
 * Builds the UI side of the game in two steps and takes it apart again. InstallBindings creates
 * the time scale owner, building overlays and sound toggles and, when screens are on, the views,
 * their controllers and the window manager that links them. Initialize then starts those objects
 * and connects pausing and game speed to the shared time scale. Dispose cuts the callbacks into
 * this object before it shuts down the windows and the overlays. The steps must run in that order,
 * since Initialize dereferences what InstallBindings made.
 */
#include "core/installers/UiSceneInstaller.h"

#include "core/installers/GameSceneInstaller.h"
#include "core/installers/ProjectInstaller.h"
#include "engine/prefs/Preferences.h"
#include "engine/reactive/FrameWatch.h"
#include "game/GameController.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/LevelController.h"
#include "services/TolvekWrapper.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsProviderMock.h"
#include "services/gdpr/DGPRProviderMock.h"
#include "services/gdpr/GDPRManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/rating/RateUs.h"
#include "sound/SoundsManager.h"
#include "support/TimeScaleOwner.h"
#include "ui/ads/TestAdsOverlay.h"
#include "ui/ads/TestDialogsOverlay.h"
#include "ui/notice/StartNoticeBand.h"
#include "ui/windows/adbreak/AdBreakWindowController.h"
#include "ui/windows/base/ScreenContext.h"
#include "ui/windows/base/WindowsContainerController.h"
#include "ui/windows/daily/DailyChallengesController.h"
#include "ui/windows/exit/ExitGamePopUpController.h"
#include "ui/windows/hud/HudController.h"
#include "ui/windows/level/GameSpeedControl.h"
#include "ui/windows/level/HouseUiFactory.h"
#include "ui/windows/level/HouseUiLayer.h"
#include "ui/windows/level/LevelWindowController.h"
#include "ui/windows/level/LevelWindowView.h"
#include "ui/windows/lose/LoseWindowController.h"
#include "ui/windows/main/MainWindowController.h"
#include "ui/windows/pause/ResumePopupController.h"
#include "ui/windows/settings/SettingsPopupController.h"
#include "ui/windows/settings/SoundSettingsToggles.h"
#include "ui/windows/victory/VictoryWindowController.h"
#include "ui/windows/victory/VictoryWindowView.h"

namespace Installers {

// Only stores its arguments and builds nothing, which leaves room to call SetQuit before
// InstallBindings decides whether there is an exit popup.
UiSceneInstaller::UiSceneInstaller(ProjectInstaller& project, GameSceneInstaller& gameScene,
                                   bool screens)
    : project_(project), gameScene_(gameScene), screens_(screens) {}

// Runs while all members are still alive. If the owner has already called Dispose, the disposed_
// flag turns this call into a no-op.
UiSceneInstaller::~UiSceneInstaller() {
    Dispose();
}

void UiSceneInstaller::InstallBindings() {
    // Comes first because the screen context, the ad break window and the speed callback made in
    // InstallScreens all dereference it.
    timeScale_ = std::make_unique<Core::TimeScaleOwner>(project_.World());
    // The template goes into the resources before a factory is built on the same resources.
    UI::HouseUiFactory::RegisterTemplate(project_.Resources());
    houseUiFactory_ = std::make_unique<UI::HouseUiFactory>(project_.Resources());
    houseUiLayer_ = std::make_unique<UI::HouseUiLayer>(project_.World(), *houseUiFactory_);
    soundToggles_ = std::make_unique<UI::Windows::Settings::SoundSettingsToggles>(
        project_.Constants(), gameScene_.Sound().Controller());
    if (screens_) InstallScreens();
}

void UiSceneInstaller::InstallScreens() {
    Engine::World& world = project_.World();
    Engine::Resources& resources = project_.Resources();
    Game::GameController& game = gameScene_.GameController();
    // Any missing layout or widget stops here, named, before a screen can open.
    auto& mainView = UI::MainWindowView::Build(resources);
    auto& levelView = UI::LevelWindowView::Build(resources);
    auto& victoryView = UI::VictoryWindowView::Build(resources);
    auto& loseView = UI::LoseWindowView::Build(resources);
    auto& adBreakView = UI::AdBreakWindowView::Build(resources);
    auto& resumeView = UI::ResumePopupView::Build(resources);
    auto& dailyView = UI::DailyChallengesView::Build(resources);
    auto& settingsView = UI::SettingsPopup::Build(resources);
    // The exit view is built only when a quit action is already set, so a SetQuit call after this
    // point cannot add the popup.
    UI::ExitGamePopUpView* exitView = quit_ ? &UI::ExitGamePopUpView::Build(resources) : nullptr;
    hud_ = std::make_unique<UI::HudController>(UI::HudView::Build(resources), world, game);
    // The context takes the dereferenced time scale and HUD, so both must exist by now. Most
    // controllers below receive this one context.
    context_ = std::make_unique<UI::ScreenContext>(
        UI::ScreenContext{world, resources, game, project_.PlayerDataProvider(),
                          project_.Broadcaster(), *timeScale_, sounds_, *hud_});

    // The win and lose callbacks keep a reference to this controller, which belongs to the game
    // scene, so the game scene's sound objects must outlive any use of sounds_.
    auto& music = gameScene_.Sound().Controller();
    sounds_.playFirst = [](const std::string& key) { TolvekSound::SoundsManager::PlayFirst(key); };
    sounds_.playMusicOnWin = [&music](const std::string& key) { music.PlayMusicOnWin(key); };
    sounds_.playMusicOnLose = [&music](const std::string& key) { music.PlayMusicOnLose(key); };
    gameScene_.Sound().LeaveOutcomesToScreens();
    windows_ = std::make_unique<UI::WindowsContainerController>(world, game, project_.Broadcaster(),
                                                                sounds_);
    // Wraps the manager, so it has to follow windows_ and precede the controllers that open or
    // close windows through it.
    commands_ = std::make_unique<UI::WindowCommands>(*windows_);
    main_ = std::make_unique<UI::MainWindowController>(mainView, *context_, *commands_);
    daily_ = std::make_unique<UI::DailyChallengesController>(dailyView, *context_, *commands_);
    level_ = std::make_unique<UI::LevelWindowController>(levelView, *context_, *houseUiLayer_);
    victory_ = std::make_unique<UI::VictoryWindowController>(victoryView, *context_);
    lose_ = std::make_unique<UI::LoseWindowController>(loseView, *context_);
    adBreak_ = std::make_unique<UI::AdBreakWindowController>(adBreakView, *timeScale_);
    resume_ = std::make_unique<UI::ResumePopupController>(resumeView, *context_, *commands_);
    settings_ = std::make_unique<UI::SettingsPopupController>(settingsView, *context_, *commands_,
                                                              *soundToggles_);
    // Registration order is main, level, victory, lose, ad break, resume, daily, settings, and
    // differs from construction order, where daily comes second. The list type is spelled out
    // because the pointers have different derived types and could not be deduced to one.
    for (UI::WindowBaseController* w : std::initializer_list<UI::WindowBaseController*>{
             main_.get(), level_.get(), victory_.get(), lose_.get(), adBreak_.get(), resume_.get(),
             daily_.get(), settings_.get()})
        windows_->RegisterWindow(*w);
    if (exitView) {
        // "Yes" keeps nothing unsaved: the record is written before the loop ends.
        exit_ = std::make_unique<UI::ExitGamePopUpController>(*exitView, *commands_, [this] {
            project_.PlayerDataProvider().SaveData();
            // quit_ is read when the player confirms, not when the popup is built, so a later
            // SetQuit replaces the action. If it has been emptied by then, the popup only saves.
            if (quit_) quit_();
        });
        windows_->RegisterWindow(*exit_);
        windows_->SetExitGamePopUp([this] { commands_->OpenPopup<UI::ExitGamePopUpController>(); });
    }
    // The manager's pause request and the level screen's pause control both end in the same
    // PauseAndOpen call, so the two routes behave alike.
    windows_->SetPauseRequest([this] { resume_->PauseAndOpen(); });
    // The chosen speed becomes the base scale rather than a hold, so it does not compete with the
    // pause's hold of 0.
    gameSpeed_ = std::make_unique<UI::Windows::Level::GameSpeedControl>(
        project_.Constants(), [this](float speed) { timeScale_->SetBaseScale(speed); });
    level_->SetPlayerControls([this] { resume_->PauseAndOpen(); }, gameSpeed_.get());
    // The ads overlay appears only when the ads manager exists and its provider is the mock. With
    // another provider the cast gives null and nothing is created.
    if (auto ads = Tolvek::TolvekWrapper::AdsManager())
        if (auto* mock = dynamic_cast<Tolvek::AdsProviderMock*>(ads->Provider()))
            UI::TestAdsOverlay::Create(*mock, *timeScale_);
    {
        auto rate = Tolvek::TolvekWrapper::RateUs();
        // Either mock may be null on its own. The overlay is created when at least one is present
        // and is passed both pointers, so it has to cope with one null.
        auto* rateMock = rate && rate->Kind() == Tolvek::ProviderKind::Mock ? rate.get() : nullptr;
        auto gdpr = Tolvek::TolvekWrapper::GdprManager();
        auto* gdprMock = gdpr ? dynamic_cast<Tolvek::DGPRProviderMock*>(gdpr->Provider()) : nullptr;
        if (rateMock || gdprMock) UI::TestDialogsOverlay::Create(rateMock, gdprMock);
    }
    const std::string notice = project_.Prefs().StartNoticeKey();
    // An empty key means no band. Without a localization manager there is no text to show, so the
    // band is left out as well.
    if (!notice.empty())
        if (auto texts = Tolvek::TolvekWrapper::LocalizationManager())
            UI::StartNoticeBand::Create(texts->GetText(notice));
}

void UiSceneInstaller::Initialize() {
    houseUiLayer_->Initialize();
    // A null manager is how the rest of the class recognises a run without screens.
    if (!windows_) {
        // With screens the settings popup's initialisation does this.
        soundToggles_->SyncToSoundLibrary();
        // No level screen was given the overlay layer in this mode, so the installer ties the
        // layer to the game itself.
        houseUiLayer_->FollowLevel(gameScene_.GameController());
        return;
    }
    // The screens subscribe their buttons and the level screen its level watch before the
    // manager watches the level, so a level's overlays exist when its screen opens.
    windows_->InitializeWindows();
    windows_->Initialize();
    // Needs gameSpeed_, which exists only with screens; the early return above keeps the other
    // mode away from it.
    HoldTimeForPauseAndSpeed();
}

// The pause's 0 and the player's game speed go through the one owner of the time scale, under
// the ad break's and the tutorials' holds.
void UiSceneInstaller::HoldTimeForPauseAndSpeed() {
    Game::GameController& game = gameScene_.GameController();
    // Keeping the hold in a member lets the pause last between the two calls: true takes a hold at
    // 0, false releases it, and time goes back to whatever the owner's remaining holds and base
    // scale give.
    game.SetPauseHold([this](bool hold) {
        if (hold)
            pauseHold_ = timeScale_->Hold(0.0f);
        else
            pauseHold_.Dispose();
    });
    gameSpeedWatch_ = Engine::ObserveEveryValueChanged(
        project_.World().Watches(),
        [&game] {
            // The level is looked up on each read, so the watch follows a level that is replaced
            // or removed. With no level the value is Loaded: leaving a level that was in another
            // state therefore reports a change to Loaded.
            auto* level = game.CurrentLevel();
            return level ? level->State().Value() : Enums::LevelState::Loaded;
        },
        [this](Enums::LevelState state) { gameSpeed_->OnLevelStateChanged(state); });
}

void UiSceneInstaller::Dispose() {
    // Makes a second call harmless, which matters because the destructor calls this too.
    if (disposed_) return;
    disposed_ = true;
    // The watch, the pause hold and the pause callback go first. The watch and the callback
    // capture this, and the callback would otherwise stay in a game controller that this object
    // does not own.
    gameSpeedWatch_.Dispose();
    pauseHold_.Dispose();
    gameScene_.GameController().SetPauseHold({});
    if (windows_) {
        // The manager stops before its windows do. Its window list is read right after its own
        // Dispose, so that Dispose must leave the list intact.
        windows_->Dispose();
        for (UI::WindowBaseController* w : windows_->Windows()) w->Dispose();
    }
    if (houseUiLayer_) houseUiLayer_->Dispose();
}

}  // namespace Installers
