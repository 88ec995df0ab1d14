#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace Core {
class TimeScaleOwner;
}
namespace Tolvek {
class AdsProviderMock;
}

namespace UI {

// Draws the stand-in ads above everything: a banner in the bottom safe area, and full-screen
// interstitial and rewarded ads marked "TEST AD" with their placement, a countdown and a close
// button. A full-screen ad takes every tap and the back key and pauses the game as a phone
// would (time stopped, progress saved); closing it undoes that.
class TestAdsOverlay : public Engine::Component {
public:
    static constexpr int kSortingOrder = 998;
    // Canvas units the banner takes above the bottom of the safe area.
    static constexpr float kBannerHeight = 150.0f;
    // Seconds before the interstitial's close button appears.
    static constexpr float kInterstitialCloseDelay = 1.0f;

    static TestAdsOverlay& Create(Tolvek::AdsProviderMock& provider,
                                  Core::TimeScaleOwner& timeScale);
    // A full-screen test ad is up: the game gets no back key.
    static bool IsFullScreenShowing();

    Engine::GameObject* Interstitial() const { return interstitial_.Get(); }
    Engine::GameObject* Rewarded() const { return rewarded_.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void SetFullScreen(bool on);

    Tolvek::AdsProviderMock* provider_ = nullptr;
    Core::TimeScaleOwner* timeScale_ = nullptr;
    Engine::Ref<Engine::GameObject> banner_;
    Engine::Ref<Engine::GameObject> interstitial_;
    Engine::Ref<Engine::GameObject> rewarded_;
    Engine::Ref<Engine::Text> interstitialLabel_;
    Engine::Ref<Engine::Text> interstitialTimer_;
    Engine::Ref<Engine::GameObject> interstitialClose_;
    Engine::Ref<Engine::Text> rewardedLabel_;
    Engine::Ref<Engine::Text> rewardedTimer_;
    float interstitialShown_ = 0.0f;
    bool fullScreen_ = false;
    Engine::Disposable hold_;
    Engine::CompositeDisposable clicks_;
};

}  // namespace UI
