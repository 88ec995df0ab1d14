/*
 * Runs one level from the moment its map stands in the world until it is torn down. Initialize
 * collects players and buildings from the view's tree and watches each building's owner; a change
 * of owner runs the win and lose check, whose verdict reaches the level state after a short wait.
 * StartLevel, PauseLevel and ResumeLevel move the same state directly. Dispose cancels pending
 * verdicts and subscriptions before it clears the map, and the destructor falls back on it.
 */
#include "game/levels/LevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/tasks/Waits.h"
#include "engine/util/Log.h"
#include "game/PoolContainer.h"
#include "game/houses/Building.h"
#include "game/houses/House.h"
#include "game/houses/IFortessOutcome.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/LevelView.h"
#include "game/player/NeutralPlayerController.h"
#include "game/player/PlayerController.h"
#include "game/ways/WayBase.h"
#include "services/TolvekWrapper.h"
#include "services/ads/AdsManager.h"
#include "services/config/ConfigManager.h"

namespace Game::Levels {
namespace {

using Enums::BuildingsType;
using Enums::LevelState;
using Enums::PlayerType;

// The outcome waits 500 ms of game time; a level disposed meanwhile ends the wait.
Engine::Flow SetStateAfterWait(Engine::World& world, Engine::CancellationToken token,
                               Engine::ReactiveProperty<LevelState>* state, LevelState value) {
    co_await Engine::Delay(world, 0.5, token);
    state->SetValue(value);
}

// A building without an owner counts as not held by the human, which matters to both tests in
// CheckLevelCompleteCondition.
bool OwnedByHuman(const Houses::Building& b) {
    const IOwner* owner = b.OwnerPtr();
    return owner && owner->PlayerType() == PlayerType::Player;
}

// Nobody can own a resource, so it never stands in the way of a win, on any level.
bool IsResource(const Houses::Building& b) {
    return b.BuildingType() == BuildingsType::Resource;
}

}  // namespace

LevelController::LevelController(LevelView& levelView, int index, int dailyIndex,
                                 PoolContainer* pool)
    : levelView_(levelView),
      world_(levelView.GetWorld()),
      pool_(pool),
      levelIndex_(index),
      dailyLevelIndex_(dailyIndex) {}

LevelController::~LevelController() {
    Dispose();
}

// The building list and the fortress must be set before the owner watches are added, because the
// check they trigger reads both. Without a view nothing is collected or subscribed.
void LevelController::Initialize() {
    LevelView* view = levelView_.Get();
    if (!view) return;
    Engine::GameObject& root = view->GetGameObject();
    for (auto* p : root.GetComponentsInChildren<Player::PlayerController>())
        if (!dynamic_cast<Player::NeutralPlayerController*>(p)) players_.push_back(p);
    SortPlayers();
    buildings_ = root.GetComponentsInChildren<Houses::Building>();
    for (auto* b : buildings_)
        if (b->BuildingType() == BuildingsType::Fortess) {
            levelFortess_.Reset(b);
            break;
        }
    // Kept apart from the reference, so the level still follows the fortress rules once the
    // building is gone; the check then returns without an outcome.
    isLevelWithFortess_ = static_cast<bool>(levelFortess_);

    // Each building's owner, compared once a frame; the owner at the start counts as a change.
    for (auto* b : buildings_) {
        // The watch holds a Ref and tests it at each reading, since the building may be destroyed
        // before the subscription ends; a missing building reads as no owner.
        Engine::Ref<Houses::Building> ref(b);
        subscriptions_.Add(Engine::ObserveEveryValueChanged(
            world_.Watches(),
            [ref] {
                Houses::Building* building = ref.Get();
                return building ? building->OwnerPtr() : nullptr;
            },
            [this](IOwner*) { CheckLevelCompleteCondition(); }, b));
    }

    if (auto* constants = Other::ChangedConstants::Instance())
        subscriptions_.Add(
            constants->isSpeedUpActivated.Subscribe([this](bool on) { IsSpeedUpActivated(on); }));

    // From the configured level on, the flag is set even if the config switches the banner off or
    // there is no ads manager. With show_rateus_after_level at 5, level 4 hides the banner and
    // level 5 sets the flag.
    if (!bannerIsShowed_) {
        auto configManager = Tolvek::TolvekWrapper::ConfigManager();
        auto ads = Tolvek::TolvekWrapper::AdsManager();
        if (configManager) {
            auto config = configManager->GetConfig();
            if (levelIndex_ >= config->show_rateus_after_level) {
                bannerIsShowed_ = true;
                if (config->ad_banner_enable == 1 && ads) ads->ShowBanner();
            } else if (ads) {
                ads->HideBanner();
            }
        }
    }
}

// Swaps the first human into slot 0, so AI, AI, Player becomes Player, AI, AI. Without a human the
// order stays as it is.
void LevelController::SortPlayers() {
    if (players_.empty() || players_.front()->PlayerType() == PlayerType::Player) return;
    for (std::size_t i = 0; i < players_.size(); ++i)
        if (players_[i]->PlayerType() == PlayerType::Player) {
            std::swap(players_[0], players_[i]);
            return;
        }
}

void LevelController::CheckLevelCompleteCondition() {
    if (disposed_) return;
    // The ignorable mark counts only from level index 4 on: at index 3 an ignorable tower held by
    // an AI still blocks the win.
    const bool everyBuilding =
        std::all_of(buildings_.begin(), buildings_.end(), [&](Houses::Building* b) {
            return IsResource(*b) || (b->CanBeIgnoredToWin() && levelIndex_ > 3) ||
                   OwnedByHuman(*b);
        });
    // Here the mark counts at every level index, so an ignorable building in human hands does not
    // save the human from losing.
    const bool noBuilding = std::all_of(
        buildings_.begin(), buildings_.end(),
        [](Houses::Building* b) { return b->CanBeIgnoredToWin() || !OwnedByHuman(*b); });
    if (isLevelWithFortess_) {
        Houses::Building* fortess = levelFortess_.Get();
        // The cast reaches the force-win and force-lose answers; a fortress that is gone or does
        // not offer them leaves the level undecided.
        auto* outcome = dynamic_cast<Houses::IFortessOutcome*>(fortess);
        if (!fortess || !outcome) return;
        const IOwner* owner = fortess->OwnerPtr();
        const bool humanHolds = owner && owner->PlayerType() == PlayerType::Player;
        // A fortress the human starts with cannot win by being held: taking the whole map
        // does. And a human left with nothing loses whoever holds the fortress.
        if (humanHolds && (outcome->IsForceWin() || everyBuilding))
            OnLevelWin();
        else if ((owner && owner->PlayerType() == PlayerType::AI && outcome->IsForceLose()) ||
                 noBuilding)
            OnLevelLose();
        return;
    }
    // Both tests can hold at once, as on a map of resources alone; the win is tested first and
    // takes it.
    if (everyBuilding)
        OnLevelWin();
    else if (noBuilding)
        OnLevelLose();
}

void LevelController::OnLevelWin() {
    SetStateAfterOutcomeWait(LevelState::Win);
}
void LevelController::OnLevelLose() {
    SetStateAfterOutcomeWait(LevelState::Lose);
}

// The flow is not awaited, so the check returns without waiting for the outcome. It writes to a
// member of this object, and the token lets Dispose end it before that member goes away.
void LevelController::SetStateAfterOutcomeWait(LevelState state) {
    SetStateAfterWait(world_, lifetime_.Token(), &levelState_, state);
}

// Sends the current speed-up value to the subscription made in Initialize, so the houses set their
// particle ahead of the change to Started.
void LevelController::StartLevel() {
    if (auto* constants = Other::ChangedConstants::Instance())
        constants->isSpeedUpActivated.OnNext(constants->IsSpeedUpActive());
    levelState_.SetValue(LevelState::Started);
}

bool LevelController::PauseLevel() {
    // Only a running level pauses: pausing a decided or waiting level would hide its outcome.
    if (disposed_ || levelState_.Value() != LevelState::Started) return false;
    previousState_ = levelState_.Value();
    levelState_.SetValue(LevelState::Paused);
    return true;
}

bool LevelController::ResumeLevel() {
    if (disposed_ || levelState_.Value() != LevelState::Paused) return false;
    levelState_.SetValue(previousState_);
    return true;
}

// For example "Level 5(Clone)" loses its last 7 characters and becomes "Level 5". A name without
// the suffix is returned whole, and a missing view gives an empty string.
std::string LevelController::GetLevelName() const {
    LevelView* view = levelView_.Get();
    if (!view) return {};
    std::string name = view->GetGameObject().Name();
    const std::string suffix = kInstanceSuffix;
    if (name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

void LevelController::ChangeEnvironment(const Engine::GameObject* newEnvironment,
                                        const std::string& bigMesh, const std::string& smallMesh,
                                        const std::string& newMat) {
    LevelView* view = levelView_.Get();
    if (!view) return;
    view->ChangeEnvoirement(newEnvironment);
    view->ChangeObstacleMesh(bigMesh, smallMesh);
    view->ChangeObstacleMaterial(newMat);
}

void LevelController::IsSpeedUpActivated(bool canActivate) {
    for (auto* b : buildings_)
        if (b->BuildingType() == BuildingsType::House)
            if (auto* house = dynamic_cast<Houses::House*>(b))
                house->ActivateSpeedUpParticle(canActivate, false);
}

// Has to run while the map's objects still exist, since it calls into each building. The ways are
// looked up by name in the world and are switched off here, not destroyed.
void LevelController::CleanObjects() {
    for (auto* b : buildings_) b->CleanPoolObjects();
    if (pool_) pool_->Despawn();
    if (Engine::GameObject* ways = world_.Find("Ways")) {
        for (std::size_t i = 0; i < ways->ChildCount(); ++i) {
            Engine::GameObject& child = ways->Child(i);
            if (auto* way = child.GetComponent<Ways::WayBase>()) way->OnDespawned();
            child.SetActive(false);
        }
    }
}

// Cancelling comes first, so that no waiting outcome or owner watch fires into a level that is
// half torn down. The lists are cleared because their raw pointers would dangle once the map is
// destroyed.
void LevelController::Dispose() {
    if (disposed_) return;
    lifetime_.Cancel();
    subscriptions_.Dispose();
    if (levelView_) {
        CleanObjects();
        Engine::GameObject::Destroy(levelView_->GetGameObject());
    }
    buildings_.clear();
    players_.clear();
    disposed_ = true;
}

}  // namespace Game::Levels
