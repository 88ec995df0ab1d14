#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "ui/windows/base/WindowBaseController.h"

namespace Engine {
class Image;
class Resources;
class Text;
}  // namespace Engine
namespace Core {
class TimeScaleOwner;
}

namespace UI {

// The notice before an in-level interstitial, faded in and out in real time.
class AdBreakWindowView : public WindowBaseView {
public:
    static AdBreakWindowView& Build(Engine::Resources& resources);

    Engine::Ref<Engine::Image> adImage;
    Engine::Ref<Engine::Text> adBreakText;
    glm::vec4 colorToShow{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 colorToHide{1.0f, 1.0f, 1.0f, 0.0f};

    void Open() override;
    void Close() override;
    void InitLocalizationText();

private:
    void FadeTo(const glm::vec4& color);
};

// While the notice shows, the game runs at a fifth of its speed: a hold on the time scale,
// released (not overwritten) when it closes.
class AdBreakWindowController : public WindowBaseController {
public:
    static constexpr float kTimeScale = 0.2f;

    AdBreakWindowController(AdBreakWindowView& view, Core::TimeScaleOwner& timeScale);
    void Open() override;
    void Close() override;

private:
    AdBreakWindowView& view_;
    Core::TimeScaleOwner& timeScale_;
    Engine::Disposable hold_;
};

}  // namespace UI
