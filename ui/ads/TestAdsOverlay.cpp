/*
 * Builds a canvas of fake ads once and then mirrors the mock provider's state onto it each frame.
 * Data flows one way: Update polls the provider for which ads are active, while a tap on a close
 * button only calls back into the provider, and the panel disappears on a later poll. When a
 * full-screen ad starts or ends, the overlay also raises the application pause and holds or frees
 * the time scale.
 */
#include "ui/ads/TestAdsOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "services/ads/AdsProviderMock.h"
#include "support/TimeScaleOwner.h"
#include "ui/layout/SafeAreaRect.h"

namespace UI {
namespace {

// Kept outside the component so the static query works without an instance. It is shared by all
// overlays, so it assumes at most one exists.
bool fullScreenShowing = false;

Engine::RectTransform& Rect(Engine::GameObject& o) {
    auto* r = o.GetComponent<Engine::RectTransform>();
    return r ? *r : o.AddComponent<Engine::RectTransform>();
}

// A coloured image stretched over its parent; as a raycast target it keeps taps from what lies
// behind.
Engine::GameObject& Panel(const char* name, Engine::GameObject& parent, glm::vec4 color) {
    Engine::GameObject& o = Engine::GameObject::Create(name, &parent);
    Rect(o).Stretch();
    auto& image = o.AddComponent<Engine::Image>();
    image.color = color;
    image.raycastTarget = true;
    return o;
}

Engine::Text& Label(const char* name, Engine::GameObject& parent, glm::vec2 anchor, glm::vec2 pos,
                    glm::vec2 size, float fontSize) {
    Engine::GameObject& o = Engine::GameObject::Create(name, &parent);
    auto& r = Rect(o);
    r.Anchor(anchor);
    // Using the anchor as pivot makes pos an inset from that corner: anchor {0, 1} with pos {40,
    // -40} puts the text's top left corner 40 right and 40 down.
    r.pivot = anchor;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    auto& t = o.AddComponent<Engine::Text>();
    t.fontSize = fontSize;
    t.shrinkToFit = true;
    t.wrap = true;
    t.minFontSize = fontSize * 0.5f;
    t.outline = {0.0f, 0.0f, 0.0f, 0.8f};
    return t;
}

}  // namespace

// The provider and time scale are set after AddComponent, so Build is called here and not from
// component start-up. Both are kept as plain pointers and must outlive the overlay.
TestAdsOverlay& TestAdsOverlay::Create(Tolvek::AdsProviderMock& provider,
                                       Core::TimeScaleOwner& timeScale) {
    Engine::GameObject& root = Engine::GameObject::Create("TestAds");
    root.AddComponent<Engine::Canvas>().sortingOrder = kSortingOrder;
    auto& overlay = root.AddComponent<TestAdsOverlay>();
    overlay.provider_ = &provider;
    overlay.timeScale_ = &timeScale;
    overlay.Build();
    return overlay;
}

bool TestAdsOverlay::IsFullScreenShowing() {
    return fullScreenShowing;
}

void TestAdsOverlay::Build() {
    Engine::GameObject& root = GetGameObject();
    Engine::GameObject& safe = Engine::GameObject::Create("safe", &root);
    Rect(safe).Stretch();
    safe.AddComponent<SafeAreaRect>();

    Engine::GameObject& banner = Engine::GameObject::Create("Banner", &safe);
    auto& br = Rect(banner);
    // Anchored along the whole bottom edge, so a width delta of 0 means full width and the height
    // is kBannerHeight.
    br.anchorMin = {0.0f, 0.0f};
    br.anchorMax = {1.0f, 0.0f};
    br.pivot = {0.5f, 0.0f};
    br.sizeDelta = {0.0f, kBannerHeight};
    auto& bi = banner.AddComponent<Engine::Image>();
    bi.color = {0.45f, 0.45f, 0.48f, 1.0f};
    bi.raycastTarget = true;
    Label("bannerText", banner, {0.5f, 0.5f}, {0, 0}, {900, 110}, 44).text = "TEST AD · BANNER";
    banner.SetActive(false);
    banner_.Reset(&banner);

    // Builds one hidden full-screen ad and hands its label and timer back through the references.
    // The close handler is copied into the subscription, since it outlives this call. The order of
    // creation under the inner object is label, timer, close button.
    auto fullScreen = [&](const char* name, Engine::Ref<Engine::Text>& label,
                          Engine::Ref<Engine::Text>& timer, auto onClose) -> Engine::GameObject& {
        Engine::GameObject& item = Panel(name, root, {0.42f, 0.42f, 0.45f, 1.0f});
        Engine::GameObject& itemSafe = Engine::GameObject::Create("safe", &item);
        Rect(itemSafe).Stretch();
        itemSafe.AddComponent<SafeAreaRect>();
        // Small enough that the longest placement name keeps to one line.
        label.Reset(&Label("label", itemSafe, {0.5f, 0.5f}, {0, 0}, {1000, 420}, 54));
        timer.Reset(&Label("Timer", itemSafe, {0.0f, 1.0f}, {40, -40}, {200, 144}, 72));
        Engine::GameObject& close = Engine::GameObject::Create("CloseButton", &itemSafe);
        auto& cr = Rect(close);
        cr.Anchor({1.0f, 1.0f});
        cr.pivot = {1.0f, 1.0f};
        cr.anchoredPosition = {-30, -30};
        cr.sizeDelta = {150, 150};
        auto& ci = close.AddComponent<Engine::Image>();
        ci.shape = Engine::UiShape::Circle;
        ci.color = {0.1f, 0.1f, 0.12f, 0.9f};
        Engine::GameObject& x = Engine::GameObject::Create("x", &close);
        Rect(x).sizeDelta = {80, 80};
        auto& xi = x.AddComponent<Engine::Image>();
        xi.shape = Engine::UiShape::Close;
        // Lets a tap on the cross reach the button underneath.
        xi.raycastTarget = false;
        close.AddComponent<Engine::Button>()
            .OnClick()
            .Subscribe([onClose](Engine::Unit) { onClose(); })
            .AddTo(clicks_);
        item.SetActive(false);
        return item;
    };
    // A local copy lets the close handlers capture the provider itself instead of this.
    Tolvek::AdsProviderMock* provider = provider_;
    Engine::GameObject& inter = fullScreen("Interstitial", interstitialLabel_, interstitialTimer_,
                                           [provider] { provider->CloseInterstitial(); });
    interstitial_.Reset(&inter);
    // Depends on the order used above: child 0 is the inner safe area object and its child 2 is
    // the close button. Adding anything before the button would hide the wrong object.
    interstitialClose_.Reset(&inter.Child(0).Child(2));
    rewarded_.Reset(&fullScreen("Rewarded", rewardedLabel_, rewardedTimer_,
                                [provider] { provider->CloseRewarded(); }));
}

void TestAdsOverlay::Update() {
    if (!provider_) return;
    const auto& banner = provider_->Banner();
    if (banner_ && banner_->ActiveSelf() != banner.isActive) banner_->SetActive(banner.isActive);

    const auto& inter = provider_->Interstitial();
    if (interstitial_) {
        // True just on the frame the ad appears, so it must be tested before SetActive below.
        // Otherwise the timer would keep its old count and the close button would show at once on
        // the next ad.
        if (inter.isActive && !interstitial_->ActiveSelf()) {
            interstitialShown_ = 0.0f;
            interstitialLabel_->text = "TEST AD\nInterstitial\n" + inter.placement;
        }
        interstitial_->SetActive(inter.isActive);
        if (inter.isActive) {
            // Unscaled time is needed because the ad itself holds the time scale at 0; scaled time
            // would never reach the delay.
            interstitialShown_ += GetWorld().GetTime().UnscaledDeltaTime();
            const float left = kInterstitialCloseDelay - interstitialShown_;
            // Rounds up, so with a 1 s delay the text is "1" at 0.3 s and is empty from 1 s on,
            // when the close button takes over.
            interstitialTimer_->text =
                left > 0.0f ? std::to_string(static_cast<int>(std::ceil(left))) : "";
            interstitialClose_->SetActive(left <= 0.0f);
        }
    }
    const auto& rewarded = provider_->Rewarded();
    if (rewarded_) {
        rewarded_->SetActive(rewarded.isActive);
        if (rewarded.isActive) {
            rewardedLabel_->text = "TEST AD\nRewarded\n" + rewarded.placement;
            rewardedTimer_->text = provider_->Timer();
        }
    }
    // One flag for both kinds, so going straight from one ad to the other within a frame neither
    // resumes the game nor drops the hold.
    SetFullScreen(inter.isActive || rewarded.isActive);
}

void TestAdsOverlay::SetFullScreen(bool on) {
    // Update calls this each frame, so without the check the pause event would be raised again and
    // again.
    if (on == fullScreen_) return;
    fullScreen_ = on;
    fullScreenShowing = on;
    // As on a phone: the ad's activity covers the game, which pauses and saves.
    GetWorld().GetInput().RaiseApplicationPause(on);
    if (on && timeScale_)
        hold_ = timeScale_->Hold(0.0f);
    else
        hold_.Dispose();
}

void TestAdsOverlay::OnDestroy() {
    // The flag outlives the component; left set, it would report an ad as showing after the
    // overlay is gone.
    fullScreenShowing = false;
    hold_.Release();
    clicks_.Clear();
}

}  // namespace UI
