/*
 * Builds the victory screen from a named layout and carries out what its controller asks: texts,
 * pictures, button visibility and the coin animation. Build finds the widgets and leaves the
 * content inactive; SubscribeButtons must follow, as it stores the sounds and the next button's
 * image that later methods use. The coin animation has two parts to be awaited in turn, first the
 * flight to the icon, then the counter running up. Delayed and suspended code holds a Ref to the
 * view or its text and checks it, because the screen can be destroyed in between.
 */
#include "ui/windows/victory/VictoryWindowView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiParticles.h"
#include "support/other/Extensions.h"
#include "ui/layout/UiLayout.h"
#include "ui/widgets/NoAdsText.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/base/UiSounds.h"

namespace UI {
namespace {

// Gives the centre in canvas coordinates, or the origin when the object has no RectTransform. The
// coin flight uses it for both its ends.
glm::vec2 CentreOf(const Engine::GameObject& o) {
    auto* rect = o.GetComponent<Engine::RectTransform>();
    return rect ? rect->CanvasRect().Center() : glm::vec2(0.0f);
}

}  // namespace

// The strings must match the object names in the layout. The returned view is a component of the
// layout's root object, so the caller does not own it.
VictoryWindowView& VictoryWindowView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "VictoryWindowView");
    auto& v = layout.Root().AddComponent<VictoryWindowView>();
    v.viewContent.Reset(&layout.Content());
    for (const char* name : {"confettiLeft", "confettiRight"})
        v.confetti.emplace_back(&layout.Get<Engine::UiParticles>(name));
    v.coins.Reset(&layout.Get<Engine::UiParticles>("coins"));
    v.startCoinsPosition.Reset(&layout.Object("startCoinsPosition"));
    v.coinsCount.Reset(&layout.Get<Engine::Text>("coinsCount"));
    v.coinsIcon.Reset(&layout.Object("coinsIcon"));
    v.currentEarnedCoins.Reset(&layout.Get<Engine::Text>("currentEarnedCoins"));
    v.commonVictoryImage.Reset(&layout.Object("commonVictoryImage"));
    v.dailyVictoryImage.Reset(&layout.Object("dailyVictoryImage"));
    // The four buttons get their behaviour here, as the layout supplies only plain objects; each
    // Ref is paired with its layout name so that one loop can fill them.
    for (auto [ref, name] :
         {std::pair{&v.nextButton, "nextButton"}, std::pair{&v.adsButton, "adsButton"},
          std::pair{&v.nextLevelButton, "nextLevelButton"},
          std::pair{&v.previousLevelButton, "previousLevelButton"}}) {
        Engine::GameObject& o = layout.Object(name);
        o.AddComponent<ButtonAnimation>();
        ref->Reset(&o.AddComponent<SimpleButton>());
    }
    v.nextButtonText.Reset(&layout.Get<Engine::Text>("nextButtonText"));
    v.noAdsText.Reset(&layout.Get<Engine::Text>("noAdsText"));
    v.victoryText.Reset(&layout.Get<Engine::Text>("victoryText"));
    v.victoryDailyText.Reset(&layout.Get<Engine::Text>("victoryDailyText"));
    v.secretMissionText.Reset(&layout.Get<Engine::Text>("secretMissionText"));
    // Hidden until the window is opened, so the unfilled texts are not seen.
    layout.Content().SetActive(false);
    return v;
}

// Only the address of sounds is kept, so the object passed in must outlive this view's use of it.
void VictoryWindowView::SubscribeButtons(std::function<void()> next, std::function<void()> ads,
                                         std::function<void()> skip, std::function<void()> previous,
                                         const UiSounds& sounds) {
    sounds_ = &sounds;
    nextButton->Subscribe(std::move(next), "ButtonClick", sounds);
    adsButton->Subscribe(std::move(ads), "ButtonClick", sounds);
    nextLevelButton->Subscribe(std::move(skip), "ButtonClick", sounds);
    previousLevelButton->Subscribe(std::move(previous), "ButtonClick", sounds);
    nextButtonImage.Reset(nextButton->GetGameObject().GetComponent<Engine::Image>());
}

// A button that was never built or is already gone gives a null pointer here and is passed over.
void VictoryWindowView::UnSubscribeButtons() {
    for (auto* b :
         {nextButton.Get(), adsButton.Get(), nextLevelButton.Get(), previousLevelButton.Get()})
        if (b) b->UnsubscribeAll();
}

void VictoryWindowView::PlayConfetti() {
    for (auto& c : confetti)
        if (c) c->Burst();
}

void VictoryWindowView::InitCoinsText(int coinsAmount) {
    coinsCount->text = std::to_string(coinsAmount);
}

void VictoryWindowView::InitEarnedCoins(int count) {
    currentEarnedCoins->text = "+" + std::to_string(count);
}

void VictoryWindowView::HideButtonsOnAdsClick() {
    nextButton->GetGameObject().SetActive(false);
    adsButton->GetGameObject().SetActive(false);
}

// Shows the button at once, without the delay or scaling of CheckToShowNextButton.
void VictoryWindowView::ShowNextButton() {
    nextButton->GetGameObject().SetActive(true);
}

// Hides both main buttons, then shows the next button after the delay. The ads button is not
// restored here, so the caller decides on it afterwards with CheckToShowAdsButton.
void VictoryWindowView::CheckToShowNextButton(float delay) {
    nextButton->GetGameObject().SetActive(false);
    adsButton->GetGameObject().SetActive(false);
    // A delay left from an earlier opening would otherwise show the button too early in this one.
    if (nextDelay_) nextDelay_.Kill();
    Engine::Ref<VictoryWindowView> self(this);
    nextDelay_ = GetWorld().Tweens().DelayedCall(
        delay,
        [self, delay] {
            if (!self || self->Destroyed()) return;
            // With a positive delay the image starts transparent and the button scales in; with
            // zero it is made opaque and simply switched on.
            if (delay > 0.0f) {
                if (self->nextButtonImage) self->nextButtonImage->color = {1, 1, 1, 0};
                Other::Extensions::ShowButtonFromScale(*self->nextButton);
            } else {
                if (self->nextButtonImage) self->nextButtonImage->color = {1, 1, 1, 1};
                self->nextButton->GetGameObject().SetActive(true);
            }
        },
        true, this);
}

void VictoryWindowView::CheckToShowAdsButton(bool canShow) {
    if (canShow)
        Other::Extensions::ShowButtonFromScale(*adsButton);
    else
        adsButton->GetGameObject().SetActive(false);
}

void VictoryWindowView::ShowNoAdsText() {
    ShowNoAdsTextOn(*noAdsText, sounds_);
}

void VictoryWindowView::ShowDailyVictoryImage() {
    commonVictoryImage->SetActive(false);
    dailyVictoryImage->SetActive(true);
}

void VictoryWindowView::ShowCommonVictoryImage() {
    commonVictoryImage->SetActive(true);
    dailyVictoryImage->SetActive(false);
}

void VictoryWindowView::InitLocalizationText() {
    nextButtonText->text = UiServices::Text("button_next", true);
    noAdsText->text = UiServices::Text("notification_noads", true);
    victoryText->text = UiServices::Text("header_victory", true) + "!";
    // Copies the finished header, exclamation mark included, so victoryText has to be set first.
    victoryDailyText->text = victoryText->text;
    secretMissionText->text = UiServices::Text("challenge_level_header", true);
}

void VictoryWindowView::ShowCheatButtons(bool show) {
    nextLevelButton->GetGameObject().SetActive(show);
    previousLevelButton->GetGameObject().SetActive(show);
}

// Finishes when the coins have landed or the view has gone, so the caller must check the view
// before going on.
Engine::Task<> VictoryWindowView::AnimateCoins() {
    Engine::Ref<VictoryWindowView> self(this);
    Engine::World& world = GetWorld();
    co_await Engine::Delay(world, 0.2);
    if (!self || Destroyed()) co_return;
    Engine::UiParticles::Flight flight;
    flight.from = CentreOf(*startCoinsPosition);
    flight.to = CentreOf(*coinsIcon);
    flight.count = 10;
    flight.duration = 1.4f;
    flight.scatter = 100.0f;
    // Copied to a local so that the arrival callback does not reach through the view.
    const UiSounds* sounds = sounds_;
    // Kept in a local so that the subscription lasts until the wait below is over.
    Engine::Disposable arrivals = coins->OnArrive().Subscribe([sounds](int) {
        if (sounds) sounds->PlayFirst("CoinsAdd");
    });
    coins->Fly(flight);
    // A destroyed view counts as landed; otherwise the wait would go on with nothing left to
    // finish it.
    std::function<bool()> landed = [self] { return !self || !self->coins->IsPlaying(); };
    co_await Engine::WaitUntil(world, std::move(landed));
}

// Counts from the text now on screen to the given balance: after InitCoinsText(500), a call with
// 550 ends at "550". The caller passes the final balance, not the amount earned.
Engine::Task<> VictoryWindowView::AnimateText(int currentCoins) {
    Engine::Ref<VictoryWindowView> self(this);
    Engine::World& world = GetWorld();
    auto& tweens = world.Tweens();
    // An earlier count or punch, such as the one from opening when a video bonus follows quickly,
    // is brought to its end first, so that two tweens never drive the same text or icon scale.
    tweens.Complete(*coinsCount, false);
    Engine::Transform& icon = coinsIcon->GetTransform();
    Engine::DoComplete(icon, false);
    Engine::Ref<Engine::Text> text(coinsCount.Get());
    // Both callbacks hold a Ref to the text rather than the view, and do nothing harmful once it
    // is destroyed.
    Engine::Tween count = tweens.Text([text] { return text ? text->text : std::string(); },
                                      [text](const std::string& s) {
                                          if (text) text->text = s;
                                      },
                                      std::to_string(currentCoins), 0.5f,
                                      Engine::ScrambleMode::Numerals, coinsCount.Get());
    Engine::Tween punch = Engine::DoPunchScale(icon, glm::vec3(0.1f), 0.3f, 10, 1.0f);
    // Named, not a temporary in the co_await: g++ 12 destroys such a lambda's captures twice.
    std::function<bool()> done = [count, punch] { return !count.IsActive() && !punch.IsActive(); };
    // Waits for both tweens; the count takes 0.5 s and the punch 0.3 s, so the count normally
    // decides the end.
    co_await Engine::WaitUntil(world, std::move(done));
}

}  // namespace UI
