/*
 * Shows an ad-break notice that fades in and out while the game runs slowed. The controller opens
 * the view and then takes a hold on the time scale; on close it gives the hold back before the
 * view starts to fade out. The view's content stays active until a delayed call ends the fade. The
 * fades and that call ignore the time scale, so the slowdown does not stretch them.
 */
#include "ui/windows/adbreak/AdBreakWindowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "support/TimeScaleOwner.h"
#include "ui/layout/UiLayout.h"
#include "ui/windows/base/UiServices.h"

namespace UI {

AdBreakWindowView& AdBreakWindowView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "AdBreakWindowView");
    auto& view = layout.Root().AddComponent<AdBreakWindowView>();
    view.viewContent.Reset(&layout.Content());
    view.adImage.Reset(&layout.Get<Engine::Image>("adImage"));
    view.adBreakText.Reset(&layout.Get<Engine::Text>("adBreakText"));
    layout.Content().SetActive(false);
    return view;
}

void AdBreakWindowView::FadeTo(const glm::vec4& target) {
    auto& tweens = GetWorld().Tweens();
    // Both colours are white: the fade is the alpha, and the image keeps its own tint.
    for (Engine::Graphic* g : {static_cast<Engine::Graphic*>(adImage.Get()),
                               static_cast<Engine::Graphic*>(adBreakText.Get())}) {
        if (!g) continue;
        // A fade still running on this graphic would go on writing its alpha against the new one.
        tweens.Kill(*g);
        // The tween's callbacks hold a Ref, so once the graphic is gone they read a zero colour
        // and write nothing.
        Engine::Ref<Engine::Graphic> ref(g);
        tweens
            .Fade([ref] { return ref ? ref->color : glm::vec4(0.0f); },
                  [ref](const glm::vec4& c) {
                      if (ref) ref->color = c;
                  },
                  target.w, 0.5f, g)
            .SetEase(Engine::Ease::Linear)
            .SetUpdate(true);
    }
}

void AdBreakWindowView::Open() {
    if (Destroyed()) return;
    // Drops the delayed hide of a Close less than half a second old, which would switch off the
    // content just reopened.
    GetWorld().Tweens().Kill(*this);
    WindowBaseView::Open();
    adImage->color.w = colorToHide.w;
    adBreakText->color.w = colorToHide.w;
    FadeTo(colorToShow);
    InitLocalizationText();
}

void AdBreakWindowView::Close() {
    if (Destroyed()) return;
    FadeTo(colorToHide);
    Engine::Ref<AdBreakWindowView> self(this);
    // The wait matches the 0.5 s fade; hiding the content sooner would cut the fade short.
    GetWorld().Tweens().DelayedCall(
        0.5f,
        [self] {
            if (self) self->WindowBaseView::Close();
        },
        true, this);
}

void AdBreakWindowView::InitLocalizationText() {
    adBreakText->text = UiServices::Text("header_ad_break", true) + "!";
}

AdBreakWindowController::AdBreakWindowController(AdBreakWindowView& view,
                                                 Core::TimeScaleOwner& timeScale)
    : WindowBaseController(view), view_(view), timeScale_(timeScale) {}

void AdBreakWindowController::Open() {
    view_.Open();
    hold_ = timeScale_.Hold(kTimeScale);
}

void AdBreakWindowController::Close() {
    hold_.Dispose();
    view_.Close();
}

}  // namespace UI
