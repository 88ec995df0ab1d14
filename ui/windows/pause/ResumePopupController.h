#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "ui/windows/base/ScreenContext.h"
#include "ui/windows/base/WindowBaseController.h"

namespace Engine {
class Resources;
class Text;
}  // namespace Engine

namespace UI {

class SimpleButton;
class WindowCommands;

class ResumePopupView : public WindowBaseView {
public:
    static ResumePopupView& Build(Engine::Resources& resources);

    Engine::Ref<SimpleButton> resumeButton;
    Engine::Ref<Engine::Text> resumeText;
    Engine::Ref<Engine::Text> pauseText;

    void InitLocalization();
};

// The pause popup. Pausing goes through the game controller (the level holds every timer and
// the clock stops); resuming returns the level to play exactly where it stood.
class ResumePopupController : public WindowBaseController {
public:
    ResumePopupController(ResumePopupView& view, const ScreenContext& context,
                          WindowCommands& windowCommands);

    void Initialize() override;
    void Dispose() override;
    void Open() override;
    void OnBackKey() override { OnResumeClick(); }

    // Pauses a level in play and shows the popup; false (nothing shown) from any other state.
    bool PauseAndOpen();
    void OnResumeClick();

    // Losing focus pauses only a level in play with no ad or ad break on screen.
    void OnApplicationFocusChanged(bool hasFocus);

private:
    ResumePopupView& resumeView_;
    ScreenContext context_;
    WindowCommands& windowCommands_;
    Engine::CompositeDisposable subscriptions_;
};

}  // namespace UI
