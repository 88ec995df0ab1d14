#pragma once

#include <string>

#include "engine/core/Component.h"

namespace UI {

// One line over the first screen telling the player what went wrong with his saved data; it
// lets every tap through and goes at the first one.
class StartNoticeBand : public Engine::Component {
public:
    // Above the popups, under the test ads.
    static constexpr int kSortingOrder = 990;

    // Nothing when text is empty.
    static StartNoticeBand* Create(const std::string& text);

protected:
    void Update() override;
};

}  // namespace UI
