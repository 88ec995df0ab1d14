/*
 * Declares the victory screen's view, which holds references to its widgets and leaves every
 * decision about rewards and ads to its caller. Build creates it, SubscribeButtons connects it,
 * and only then are the texts, buttons and animations ready for use. The two animation tasks are
 * separate so that the balance can be read between them.
 */
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "ui/windows/base/WindowBaseView.h"

namespace Engine {
class Image;
class Resources;
class Text;
class UiParticles;
}  // namespace Engine

namespace UI {

class SimpleButton;
struct UiSounds;

class VictoryWindowView : public WindowBaseView {
public:
    static VictoryWindowView& Build(Engine::Resources& resources);

    std::vector<Engine::Ref<Engine::UiParticles>> confetti;
    // Flies from startCoinsPosition to coinsIcon; AnimateCoins waits until it stops playing.
    Engine::Ref<Engine::UiParticles> coins;
    Engine::Ref<Engine::GameObject> startCoinsPosition;
    Engine::Ref<Engine::Text> coinsCount;
    Engine::Ref<Engine::GameObject> coinsIcon;
    Engine::Ref<Engine::Text> currentEarnedCoins;
    Engine::Ref<Engine::GameObject> commonVictoryImage;
    Engine::Ref<Engine::GameObject> dailyVictoryImage;
    Engine::Ref<SimpleButton> nextButton;
    Engine::Ref<SimpleButton> adsButton;
    Engine::Ref<SimpleButton> nextLevelButton;
    Engine::Ref<SimpleButton> previousLevelButton;
    Engine::Ref<Engine::Text> nextButtonText;
    Engine::Ref<Engine::Text> noAdsText;
    Engine::Ref<Engine::Text> victoryText;
    Engine::Ref<Engine::Text> victoryDailyText;
    Engine::Ref<Engine::Text> secretMissionText;
    // Filled by SubscribeButtons, not Build; it may be empty, so its users check it.
    Engine::Ref<Engine::Image> nextButtonImage;

    void SubscribeButtons(std::function<void()> next, std::function<void()> ads,
                          std::function<void()> skip, std::function<void()> previous,
                          const UiSounds& sounds);
    void UnSubscribeButtons();
    void PlayConfetti();
    void InitCoinsText(int coinsAmount);
    void InitEarnedCoins(int count);
    void HideButtonsOnAdsClick();
    void ShowNextButton();
    // The delay is in seconds; the ads button is hidden as well.
    void CheckToShowNextButton(float delay);
    void CheckToShowAdsButton(bool canShow);
    void ShowNoAdsText();
    void ShowDailyVictoryImage();
    void ShowCommonVictoryImage();
    void InitLocalizationText();
    void ShowCheatButtons(bool show);
    Engine::Task<> AnimateCoins();
    Engine::Task<> AnimateText(int currentCoins);

private:
    // Not owned, and null until SubscribeButtons has run.
    const UiSounds* sounds_ = nullptr;
    // The pending appearance of the next button, kept so that a new opening can cancel it.
    Engine::Tween nextDelay_;
};

}  // namespace UI
