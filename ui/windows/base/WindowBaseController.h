#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/windows/base/WindowBaseView.h"

namespace UI {

// A screen's logic. It is a window or a popup only by how the manager opens it.
class WindowBaseController {
public:
    explicit WindowBaseController(WindowBaseView& view) : view_(&view) {}
    WindowBaseController(const WindowBaseController&) = delete;
    WindowBaseController& operator=(const WindowBaseController&) = delete;
    virtual ~WindowBaseController() = default;

    virtual void Open() {
        if (WindowBaseView* v = view_.Get()) v->Open();
    }
    virtual void Close() {
        if (WindowBaseView* v = view_.Get()) v->Close();
    }
    virtual void Initialize() {}
    virtual void Dispose() {}
    // The back key, when this popup is the top one.
    virtual void OnBackKey() {}
    // A popup whose close animates finishes here; the manager keeps it listed until then, so
    // opening it again meanwhile reopens it instead of doubling it.
    virtual Engine::Task<> CloseAsync() {
        Close();
        return Engine::Task<>::Completed();
    }

    WindowBaseView* View() const { return view_.Get(); }

private:
    Engine::Ref<WindowBaseView> view_;
};

}  // namespace UI
