#pragma once

#include "engine/core/Component.h"

namespace UI {

// Keeps a stretched element inside the screen's safe area (clear of notches and rounded
// corners), following it when the screen turns or resizes.
class SafeAreaRect : public Engine::Component {
protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace UI
