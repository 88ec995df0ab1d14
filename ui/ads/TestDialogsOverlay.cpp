#include "ui/ads/TestDialogsOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "services/gdpr/DGPRProviderMock.h"
#include "services/rating/RateUs.h"

namespace UI {
namespace {

Engine::RectTransform& Rect(Engine::GameObject& o) {
    auto* r = o.GetComponent<Engine::RectTransform>();
    return r ? *r : o.AddComponent<Engine::RectTransform>();
}

// Placed from the parent's centre, so pos {0, 0} is the middle and positive x goes right.
Engine::GameObject& Box(const char* name, Engine::GameObject& parent, glm::vec2 pos, glm::vec2 size,
                        glm::vec4 color) {
    Engine::GameObject& o = Engine::GameObject::Create(name, &parent);
    auto& r = Rect(o);
    r.Anchor({0.5f, 0.5f});
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    auto& image = o.AddComponent<Engine::Image>();
    image.color = color;
    image.raycastTarget = true;
    return o;
}

// Fills the parent and may shrink to half the given font size to fit.
void Label(Engine::GameObject& parent, const std::string& text, float fontSize) {
    Engine::GameObject& o = Engine::GameObject::Create("label", &parent);
    Rect(o).Stretch();
    auto& t = o.AddComponent<Engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.shrinkToFit = true;
    t.wrap = true;
    t.minFontSize = fontSize * 0.5f;
    t.outline = {0.0f, 0.0f, 0.0f, 0.8f};
}

}  // namespace

// Either service may be null; its dialog is then not built and Update passes over it. The handlers
// hold plain pointers, so a given service must outlive the overlay.
TestDialogsOverlay& TestDialogsOverlay::Create(Tolvek::RateUs* rateUs,
                                               Tolvek::DGPRProviderMock* gdpr) {
    Engine::GameObject& root = Engine::GameObject::Create("TestDialogs");
    root.AddComponent<Engine::Canvas>().sortingOrder = kSortingOrder;
    auto& overlay = root.AddComponent<TestDialogsOverlay>();
    overlay.rateUs_ = rateUs;
    overlay.gdpr_ = gdpr;
    if (rateUs)
        overlay.ratePrompt_.Reset(&overlay.Dialog(
            "RatePrompt", "TEST DIALOG\nEnjoying the game?\nRate it in the store", "RateButton",
            "LaterButton", [rateUs](bool rate) { rateUs->AnswerMockPrompt(rate); }));
    if (gdpr)
        overlay.consentDialog_.Reset(&overlay.Dialog(
            "ConsentDialog", "TEST DIALOG\nWithdraw your consent to personalised ads?",
            "WithdrawButton", "KeepButton",
            [gdpr](bool withdraw) { gdpr->AnswerDialog(withdraw); }));
    return overlay;
}

// Both buttons share one answer function: each handler keeps its own copy along with the value it
// sends, true for yes and false for no. The dialog is returned inactive, so it stays hidden until
// Update sees its service asking for it.
Engine::GameObject& TestDialogsOverlay::Dialog(const char* name, const char* text, const char* yes,
                                               const char* no, std::function<void(bool)> answer) {
    // A dimmed full-screen backing so taps do not reach the game behind the dialog.
    Engine::GameObject& dialog = Engine::GameObject::Create(name, &GetGameObject());
    Rect(dialog).Stretch();
    auto& dim = dialog.AddComponent<Engine::Image>();
    dim.color = {0.0f, 0.0f, 0.0f, 0.5f};
    dim.raycastTarget = true;
    Engine::GameObject& panel =
        Box("panel", dialog, {0, 0}, {860, 560}, {0.42f, 0.42f, 0.45f, 1.0f});
    Engine::GameObject& body = Engine::GameObject::Create("body", &panel);
    auto& br = Rect(body);
    // Hangs the text from the panel's top edge, 30 units down, which leaves the lower part to the
    // buttons.
    br.Anchor({0.5f, 1.0f});
    br.pivot = {0.5f, 1.0f};
    br.anchoredPosition = {0, -30};
    br.sizeDelta = {780, 300};
    Label(body, text, 54);
    auto button = [&](const char* buttonName, float x, bool value) {
        Engine::GameObject& b =
            Box(buttonName, panel, {x, -170}, {340, 130}, {0.1f, 0.1f, 0.12f, 0.9f});
        // "RateButton" reads "Rate".
        const std::string title(buttonName);
        // Drops the last six letters, so button names must end in "Button": "WithdrawButton" has
        // 14 letters and keeps the first 8, "Withdraw".
        Label(b, title.substr(0, title.size() - 6), 50);
        b.AddComponent<Engine::Button>()
            .OnClick()
            .Subscribe([answer, value](Engine::Unit) { answer(value); })
            .AddTo(clicks_);
    };
    // Buttons 340 wide centred at -190 and 190 leave a gap of 40 between them and 70 to each side
    // of the 860 wide panel.
    button(yes, -190, true);
    button(no, 190, false);
    dialog.SetActive(false);
    return dialog;
}

void TestDialogsOverlay::Update() {
    if (ratePrompt_ && rateUs_) ratePrompt_->SetActive(rateUs_->IsMockPromptShowing());
    if (consentDialog_ && gdpr_) consentDialog_->SetActive(gdpr_->IsDialogShowing());
}

void TestDialogsOverlay::OnDestroy() {
    // Drops the button subscriptions, whose handlers point at the services.
    clicks_.Clear();
}

}  // namespace UI
