#pragma once

#include <functional>
#include <span>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "ui/windows/base/WindowBaseView.h"

namespace Engine {
class Image;
class Resources;
class Text;
}  // namespace Engine

namespace UI {

class LevelProgressBar;
class SimpleButton;
struct UiSounds;

// The level screen's widgets: the strength bar, the back, boost and bomb buttons, the coin
// panel and the boost icon. The building overlays live on their own canvas below it.
class LevelWindowView : public WindowBaseView {
public:
    static LevelWindowView& Build(Engine::Resources& resources);

    Engine::Ref<LevelProgressBar> levelProgressBar;
    Engine::Ref<Engine::Text> bombCost;
    Engine::Ref<Engine::Image> bombCoin;
    Engine::Ref<Engine::Text> money;
    Engine::Ref<Engine::Image> speedUpIconOn;
    Engine::Ref<SimpleButton> backButton;
    Engine::Ref<SimpleButton> playBombButton;
    Engine::Ref<SimpleButton> speedUpButton;
    Engine::Ref<SimpleButton> pauseButton;
    // The player's own speed (1x, 1.5x, 2x): a plain dark pill, unlike the rewarded boost.
    Engine::Ref<SimpleButton> gameSpeedButton;
    Engine::Ref<Engine::Text> gameSpeedText;
    Engine::Ref<Engine::Text> speedBoostText;
    Engine::Ref<Engine::Text> noAdsText;

    void SubscribeButtons(std::function<void()> backButtonClick,
                          std::function<void()> speedUpButtonClick,
                          std::function<void()> playBombButtonClick, const UiSounds& sounds);
    void SubscribePlayerButtons(std::function<void()> pauseButtonClick,
                                std::function<void()> gameSpeedButtonClick, const UiSounds& sounds);
    void UnSubscribeButtons();
    // "1×", "1.5×" or "2×".
    void SetGameSpeedText(float speed);
    void InitLocalizationText();
    void InitBombButtonPrice(int price);
    // Owned bombs go first: the button then reads "x2" instead of the coin price.
    void InitBombButtonStock(int owned, int price);
    void ChangeActiveStateOfBackButton(bool canShow);
    void ChangeActiveStateOfSpeedUpIcon(bool canShow);
    void ChangeActiveStateOfSpeedUpButton(bool canShow);
    void ChangeActiveStateOfBombButton(bool canShow);
    void ChangeActiveStateOfPlayerMoney(bool canShow, int moneyCount);
    void UpdateMoneyAfterBombButtonClick(int moneyCount, int bombPrice);
    void ShowNoAdsText();
    void SetLevelProgressBarColors(const std::vector<glm::vec4>& colors);
    void UpdateProgressBarSize(std::span<const int> counts, long long sum);

private:
    const UiSounds* sounds_ = nullptr;
};

}  // namespace UI
