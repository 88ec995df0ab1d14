/*
 * Binds the level screen's layout parts to the view and turns the controller's orders into texts,
 * visibility and bar updates. Build must run first, because the other methods work on the
 * references it fills. SubscribeButtons then stores the sounds that ShowNoAdsText passes on.
 * Amounts, prices and shares arrive as arguments, so the game's own numbers stay with the
 * controller.
 */
#include "ui/windows/level/LevelWindowView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "support/other/Extensions.h"
#include "ui/layout/UiLayout.h"
#include "ui/widgets/NoAdsText.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/level/LevelProgressBar.h"

namespace UI {

// Looks up each part by its layout name and attaches the components the layout doesn't bring. The
// returned view sits on the layout's root object, so the caller gets a reference and no ownership.
LevelWindowView& LevelWindowView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "LevelWindowView");
    auto& view = layout.Root().AddComponent<LevelWindowView>();
    view.viewContent.Reset(&layout.Content());
    auto& bar = layout.Object("levelProgressBar").AddComponent<LevelProgressBar>();
    // Segment and emblem are added in step, because LevelProgressBar takes slot i of both lists
    // for the same side.
    for (int i = 0; i < 4; ++i) {
        bar.playerValues.emplace_back(&layout.Get<Engine::Image>("segment" + std::to_string(i)));
        bar.emblems.emplace_back(&layout.Get<Engine::Image>("emblem" + std::to_string(i)));
    }
    view.levelProgressBar.Reset(&bar);
    view.bombCost.Reset(&layout.Get<Engine::Text>("bombCost"));
    view.bombCoin.Reset(&layout.Get<Engine::Image>("bombCoin"));
    view.money.Reset(&layout.Get<Engine::Text>("money"));
    view.speedUpIconOn.Reset(&layout.Get<Engine::Image>("speedUpIconOn"));
    for (auto [ref, name] : {std::pair{&view.backButton, "backButton"},
                             std::pair{&view.playBombButton, "playBombButton"},
                             std::pair{&view.speedUpButton, "speedUpButton"},
                             std::pair{&view.pauseButton, "pauseButton"},
                             std::pair{&view.gameSpeedButton, "gameSpeedButton"}}) {
        Engine::GameObject& o = layout.Object(name);
        o.AddComponent<ButtonAnimation>();
        ref->Reset(&o.AddComponent<SimpleButton>());
    }
    view.gameSpeedText.Reset(&layout.Get<Engine::Text>("gameSpeedText"));
    view.speedBoostText.Reset(&layout.Get<Engine::Text>("speedBoostText"));
    view.noAdsText.Reset(&layout.Get<Engine::Text>("noAdsText"));
    // The content stays hidden until the screen is opened.
    layout.Content().SetActive(false);
    return view;
}

void LevelWindowView::SubscribeButtons(std::function<void()> backButtonClick,
                                       std::function<void()> speedUpButtonClick,
                                       std::function<void()> playBombButtonClick,
                                       const UiSounds& sounds) {
    // Only the address is kept, so the sounds must live as long as the view may use them.
    sounds_ = &sounds;
    backButton->Subscribe(std::move(backButtonClick), "ButtonClick", sounds);
    speedUpButton->Subscribe(std::move(speedUpButtonClick), "ButtonClick", sounds);
    playBombButton->Subscribe(std::move(playBombButtonClick), "ButtonClick", sounds);
}

void LevelWindowView::SubscribePlayerButtons(std::function<void()> pauseButtonClick,
                                             std::function<void()> gameSpeedButtonClick,
                                             const UiSounds& sounds) {
    pauseButton->Subscribe(std::move(pauseButtonClick), "ButtonClick", sounds);
    gameSpeedButton->Subscribe(std::move(gameSpeedButtonClick), "ButtonClick", sounds);
}

void LevelWindowView::SetGameSpeedText(float speed) {
    // The three stored speeds print exactly: 1, 1.5, 2.
    const int tenths = static_cast<int>(speed * 10.0f + 0.5f);
    // 1.5 becomes 15 tenths and prints as 1.5, while 2 becomes 20 and drops the fraction. Adding
    // 0.5 before the cast rounds to the nearest tenth instead of cutting off.
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10) text += "." + std::to_string(tenths % 10);
    gameSpeedText->text = text + "\u00d7";
}

void LevelWindowView::UnSubscribeButtons() {
    // A button that is already gone is skipped, as this also runs when the application quits.
    for (auto* b : {backButton.Get(), speedUpButton.Get(), playBombButton.Get(), pauseButton.Get(),
                    gameSpeedButton.Get()})
        if (b) b->UnsubscribeAll();
}

void LevelWindowView::InitLocalizationText() {
    speedBoostText->text = UiServices::Text("button_2x_boost", true);
    noAdsText->text = UiServices::Text("notification_noads", true);
}

void LevelWindowView::InitBombButtonPrice(int price) {
    bombCost->text = std::to_string(price);
}

// Owned bombs hide the coin and show a count, so 3 owned reads x3. With none owned, a price of 50
// reads 50 beside the coin.
void LevelWindowView::InitBombButtonStock(int owned, int price) {
    bombCoin->GetGameObject().SetActive(owned <= 0);
    bombCost->text = owned > 0 ? "x" + std::to_string(owned) : std::to_string(price);
}

void LevelWindowView::ChangeActiveStateOfBackButton(bool canShow) {
    backButton->GetGameObject().SetActive(canShow);
}

void LevelWindowView::ChangeActiveStateOfSpeedUpIcon(bool canShow) {
    speedUpIconOn->GetGameObject().SetActive(canShow);
}

void LevelWindowView::ChangeActiveStateOfSpeedUpButton(bool canShow) {
    if (canShow)
        Other::Extensions::ShowButtonFromScale(*speedUpButton);
    else
        speedUpButton->GetGameObject().SetActive(false);
}

void LevelWindowView::ChangeActiveStateOfBombButton(bool canShow) {
    if (canShow)
        Other::Extensions::ShowButtonFromScale(*playBombButton);
    else
        playBombButton->GetGameObject().SetActive(false);
}

// Switches the text's parent, so the whole panel goes with it. The amount is written even when
// hiding.
void LevelWindowView::ChangeActiveStateOfPlayerMoney(bool canShow, int moneyCount) {
    if (Engine::GameObject* panel = money->GetGameObject().Parent()) panel->SetActive(canShow);
    money->text = std::to_string(moneyCount);
}

// moneyCount is the balance before the payment: 120 with a price of 50 runs the text to 70. The
// panel is hidden when the tween completes, which is why the controller's coin purchase doesn't
// hide it.
void LevelWindowView::UpdateMoneyAfterBombButtonClick(int moneyCount, int bombPrice) {
    Engine::Text* text = money.Get();
    Engine::Ref<Engine::Text> ref(text);
    // The callbacks hold a Ref and test it on each call, because the text can be destroyed while
    // the tween runs.
    GetWorld()
        .Tweens()
        .Text([ref] { return ref ? ref->text : std::string(); },
              [ref](const std::string& s) {
                  if (ref) ref->text = s;
              },
              std::to_string(moneyCount - bombPrice), 1.0f, Engine::ScrambleMode::Numerals, text)
        .SetUpdate(true)
        .OnComplete([ref] {
            if (ref)
                if (Engine::GameObject* panel = ref->GetGameObject().Parent())
                    panel->SetActive(false);
        });
}

void LevelWindowView::ShowNoAdsText() {
    ShowNoAdsTextOn(*noAdsText, sounds_);
}

void LevelWindowView::SetLevelProgressBarColors(const std::vector<glm::vec4>& colors) {
    levelProgressBar->SetColors(colors);
}

// counts must follow the order of the colours given to SetLevelProgressBarColors, and sum is their
// total.
void LevelWindowView::UpdateProgressBarSize(std::span<const int> counts, long long sum) {
    levelProgressBar->UpdateSize(counts, sum);
}

}  // namespace UI
