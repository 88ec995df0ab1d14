#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

namespace Engine {
class GameObject;
}
namespace Tolvek {
class DGPRProviderMock;
class RateUs;
}  // namespace Tolvek

namespace UI {

// Draws the stand-in dialogs of the services that run without the SDK, above the test ads: the
// rate-us prompt (RateButton, LaterButton) and the consent-withdraw dialog (WithdrawButton,
// KeepButton). An open dialog takes every tap, as the system's own would.
class TestDialogsOverlay : public Engine::Component {
public:
    static constexpr int kSortingOrder = 999;

    // Either may be null: that dialog is never drawn.
    static TestDialogsOverlay& Create(Tolvek::RateUs* rateUs, Tolvek::DGPRProviderMock* gdpr);

    Engine::GameObject* RatePrompt() const { return ratePrompt_.Get(); }
    Engine::GameObject* ConsentDialog() const { return consentDialog_.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::GameObject& Dialog(const char* name, const char* text, const char* yes, const char* no,
                               std::function<void(bool)> answer);

    Tolvek::RateUs* rateUs_ = nullptr;
    Tolvek::DGPRProviderMock* gdpr_ = nullptr;
    Engine::Ref<Engine::GameObject> ratePrompt_;
    Engine::Ref<Engine::GameObject> consentDialog_;
    Engine::CompositeDisposable clicks_;
};

}  // namespace UI
