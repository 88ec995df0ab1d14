/*
 * Declares the lost-level view and its controller. The view owns the widgets' behaviour and the
 * delayed reveal of the restart button; the controller holds the view by reference, so the view
 * must outlive it, and drives it from Open and from the two click handlers.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "ui/windows/base/ScreenContext.h"
#include "ui/windows/base/WindowBaseController.h"

namespace Engine {
class Image;
class Resources;
class Text;
}  // namespace Engine

namespace UI {

class SimpleButton;

class LoseWindowView : public WindowBaseView {
public:
    static LoseWindowView& Build(Engine::Resources& resources);

    Engine::Ref<SimpleButton> restartButton;
    Engine::Ref<SimpleButton> speedUpButton;
    Engine::Ref<Engine::Text> tryAgainText;
    Engine::Ref<Engine::Text> speedBoost;
    Engine::Ref<Engine::Text> failedText;
    Engine::Ref<Engine::Text> noAdsText;
    // Filled by SubscribeButtons from the restart button's own object, so it is empty before that
    // call.
    Engine::Ref<Engine::Image> restartButtonImage;

    void SubscribeButtons(std::function<void()> restart, std::function<void()> speedUp,
                          const UiSounds& sounds);
    void UnSubscribeButtons();
    void InitLocalizationText();
    void CheckToShowRestartButton(float delay);
    void ChangeStateOfAdsButton(bool canShow);
    void ShowRestartButton();
    void HideButtonsOnAdsClick();
    void ShowNoAdsText();

private:
    const UiSounds* sounds_ = nullptr;
    // The pending reveal of the restart button, kept so that a new opening can cancel it.
    Engine::Tween restartDelay_;
};

// The lost level: try again (perhaps after an interstitial), or a boost paid by a video that
// restarts and plays at once.
class LoseWindowController : public WindowBaseController {
public:
    LoseWindowController(LoseWindowView& view, const ScreenContext& context);
    ~LoseWindowController() override;

    void Initialize() override;
    void Open() override;
    void Dispose() override;
    void OnRestartButtonClick();
    void OnSpeedUpButtonClick();
    bool IsBusy() const { return busy_; }

private:
    void CheckAdsButtonAvailable();
    void SendLevelEndEvents();
    Engine::Flow RestartFlow();
    Engine::Flow SpeedUpFlow();

    LoseWindowView& view_;
    ScreenContext context_;
    // Set while a flow runs and left set after a restart until the next Open.
    bool busy_ = false;
    Engine::CompositeDisposable subscriptions_;
    // Shared with running flows, which copy it before waiting and stop if it has become false.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace UI
