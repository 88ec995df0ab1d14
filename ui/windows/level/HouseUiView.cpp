/*
 * Binds one overlay to one building and keeps its text, icon, way dots and position up to date.
 * Initialize subscribes to the building and then runs a setup step per building type; a tutor
 * house gets most of that setup later, when its tutor flag clears. Level text changes are written
 * directly, while moves and way counts come from values compared once a frame. Callbacks hold Refs
 * to the view and the building, so one that fires after either is gone does no harm.
 * isInitComplete_ and levelTextBound_ keep setup from animating the text or binding it twice.
 */
#include "ui/windows/level/HouseUiView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/houses/Building.h"
#include "game/houses/House.h"
#include "ui/windows/level/TextOnHouseController.h"
#include "ui/windows/level/WayDot.h"

namespace UI {

using Enums::BuildingsType;
using Game::Houses::Building;
using Game::Houses::House;

void HouseUiView::Initialize(Building& house) {
    // While this is false, UpdatePosition places the overlay without punching the text, so setup
    // itself causes no animation.
    isInitComplete_ = false;
    building_.Reset(&house);
    Engine::Ref<HouseUiView> self(this);
    // Subscribed ahead of the tutor branch, so a tutor house's overlay can be moved as well.
    house.ForceUiUpdateAction()
        .Subscribe([self](Engine::Unit) {
            if (self) self->UpdatePosition();
        })
        .AddTo(subscriptions_);

    if (auto* h = dynamic_cast<House*>(&house)) {
        selectableHouse_.Reset(h);
        h->OnHouseLevelChangedFromResource()
            .Subscribe([self](int amount) {
                if (self) self->OnHouseLevelChangedFromResource(amount);
            })
            .AddTo(subscriptions_);
        // Hides the parts and puts off the remaining bindings until the flag turns false.
        if (h->IsTutorHouse().Value()) {
            Engine::Ref<House> ref(h);
            DisableUi();
            // A house that no longer exists reads as still being a tutor house, so its loss
            // doesn't trigger the late setup.
            Engine::ObserveEveryValueChanged(
                GetWorld().Watches(), [ref] { return ref ? ref->IsTutorHouse().Value() : true; },
                [self](bool isTutor) {
                    if (self) self->CheckIfIsTutor(isTutor);
                },
                this)
                .AddTo(subscriptions_);
            // Set on this early exit too; otherwise the text of a released tutor house would never
            // punch.
            isInitComplete_ = true;
            return;
        }
    }
    // Each Init method checks the building type itself and the types don't overlap, so at most one
    // of the four does anything.
    BindLevelText();
    InitHouseUi();
    InitTowerUi();
    InitResourceUi();
    InitFortessUi();
    isInitComplete_ = true;
}

// The late half of Initialize for a tutor house. It ignores true, which just means the wait goes
// on.
void HouseUiView::CheckIfIsTutor(bool isTutor) {
    if (isTutor) return;
    BindLevelText();
    InitHouseUi();
    InitTowerUi();
    InitResourceUi();
    // Undoes the hiding done by DisableUi; the icon and dots are left to the Init methods above.
    if (Engine::Text* t = level.Get()) t->GetGameObject().SetActive(true);
}

void HouseUiView::BindLevelText() {
    Building* b = building_.Get();
    // The flag keeps a second call from adding another pair of subscriptions.
    if (!b || levelTextBound_) return;
    levelTextBound_ = true;
    Engine::Ref<HouseUiView> self(this);
    b->HouseLevelText()
        .Subscribe([self](const std::string& text) {
            if (self && self->level) self->level->text = text;
        })
        .AddTo(subscriptions_);
    Engine::Ref<Building> ref(b);
    // Several text changes within one frame lead to a single move and punch, because the value is
    // compared once a frame.
    Engine::ObserveEveryValueChanged(
        GetWorld().Watches(), [ref] { return ref ? ref->HouseLevelText().Value() : std::string(); },
        [self](const std::string&) {
            if (self) self->UpdatePosition();
        },
        this)
        .AddTo(subscriptions_);
}

void HouseUiView::InitHouseUi() {
    House* h = selectableHouse_.Get();
    // Being a House object isn't enough: the building type has to be House too, or the other Init
    // methods decide the look.
    if (!h || h->BuildingType() != BuildingsType::House) return;
    if (Engine::Image* icon = houseIcon.Get()) {
        // The icon appears for special houses alone: a sword for attack houses, a shield for the
        // rest.
        icon->GetGameObject().SetActive(h->IsSpecial());
        icon->shape = h->IsAttackHouse() ? Engine::UiShape::Sword : Engine::UiShape::Shield;
    }
    Engine::Ref<House> ref(h);
    Engine::Ref<HouseUiView> self(this);
    // The available count decides which dots are shown, the free count below how they are
    // coloured. Both read 0 once the house is gone.
    Engine::ObserveEveryValueChanged(
        GetWorld().Watches(), [ref] { return ref ? ref->AvailableWays().Value() : 0; },
        [self](int count) {
            if (self) self->UpdateAvailableWays(count);
        },
        this)
        .AddTo(subscriptions_);
    Engine::ObserveEveryValueChanged(
        GetWorld().Watches(), [ref] { return ref ? ref->FreeWaysCount().Value() : 0; },
        [self](int count) {
            if (self) self->UpdateFreeWays(count);
        },
        this)
        .AddTo(subscriptions_);
}

void HouseUiView::InitTowerUi() {
    Building* b = building_.Get();
    if (!b || (b->BuildingType() != BuildingsType::Tower &&
               b->BuildingType() != BuildingsType::RocketTower))
        return;
    for (auto& d : wayDots)
        if (d) d->Hide();
    if (Engine::Image* icon = houseIcon.Get()) icon->GetGameObject().SetActive(false);
}

void HouseUiView::InitResourceUi() {
    Building* b = building_.Get();
    if (!b || b->BuildingType() != BuildingsType::Resource) return;
    for (auto& d : wayDots)
        if (d) d->Hide();
    if (Engine::Image* icon = houseIcon.Get()) {
        // Resource buildings show a coin where special houses show a sword or shield.
        icon->shape = Engine::UiShape::Coin;
        icon->GetGameObject().SetActive(true);
    }
}

void HouseUiView::InitFortessUi() {
    Building* b = building_.Get();
    if (!b || b->BuildingType() != BuildingsType::Fortess) return;
    for (auto& d : wayDots)
        if (d) d->Hide();
    if (Engine::Image* icon = houseIcon.Get()) icon->GetGameObject().SetActive(false);
}

// Hides the parts but leaves the overlay object active, so turning the parts back on is enough to
// show it again.
void HouseUiView::DisableUi() {
    if (Engine::Image* icon = houseIcon.Get()) icon->GetGameObject().SetActive(false);
    for (auto& d : wayDots)
        if (d) d->Hide();
    if (Engine::Text* t = level.Get()) t->GetGameObject().SetActive(false);
}

void HouseUiView::UpdateAvailableWays(int count) {
    // With a count of 2, dots 0 and 1 are shown and dot 2 is hidden. A count above the number of
    // dots shows them all.
    for (std::size_t i = 0; i < wayDots.size(); ++i)
        if (WayDot* d = wayDots[i].Get()) static_cast<int>(i) < count ? d->Show() : d->Hide();
    UpdatePosition();
}

void HouseUiView::UpdateFreeWays(int count) {
    // Free slots come first: a count of 1 marks dot 0 free and the others used, and zero or less
    // marks none free.
    for (std::size_t i = 0; i < wayDots.size(); ++i)
        if (WayDot* d = wayDots[i].Get()) d->SetWayFree(static_cast<int>(i) < count);
}

void HouseUiView::UpdatePosition() {
    Building* b = building_.Get();
    if (!b || !b->IsExist()) return;
    // A resource building at level 0 has nothing to show, so its whole overlay is switched off;
    // HouseUiLayer::Open switches it on before checking again.
    if (b->BuildingType() == BuildingsType::Resource && b->HouseLevel().Value() <= 0) {
        GetGameObject().SetActive(false);
        return;
    }
    if (isInitComplete_) PunchLevelText();
    PlaceAtBuilding();
}

// Moves the overlay without a punch or a visibility change, which lets the layer call it when the
// screen size changes.
void HouseUiView::PlaceAtBuilding() {
    Building* b = building_.Get();
    if (!b || !b->IsExist()) return;
    if (auto* r = GetComponent<Engine::RectTransform>()) r->anchoredPosition = b->UiPosition();
}

void HouseUiView::CheckResourceLevelValue() {
    Building* b = building_.Get();
    // An existing building of another type stays at any level, while a resource stays from level 1
    // up. Without a building the overlay is hidden.
    bool keep = (b && b->IsExist() && b->BuildingType() != BuildingsType::Resource) ||
                (b && b->HouseLevel().Value() > 0);
    if (!keep) GetGameObject().SetActive(false);
}

void HouseUiView::OnHouseLevelChangedFromResource(int amount) {
    if (TextOnHouseController* t = textOnHouseController.Get()) t->Animate(amount);
}

void HouseUiView::PunchLevelText() {
    Engine::Text* t = level.Get();
    // A text that isn't visible is left alone, so no tween runs on a hidden overlay.
    if (!t || !t->GetGameObject().ActiveInHierarchy()) return;
    // A new punch starts from rest, not from the middle of the last one.
    punch_.Kill();
    // Killing a tween leaves the scale where it stopped. If that were 1.1, the next punch would
    // start from 1.1 and the text could stay too large.
    t->GetTransform().SetLocalScale(glm::vec3(1.0f));
    punch_ = Engine::DoPunchScale(t->GetTransform(), glm::vec3(punchScale, punchScale, 0.0f),
                                  punchDuration, 6, 0.5f);
}

}  // namespace UI
