#pragma once

namespace Engine {
class Text;
}

namespace UI {

struct UiSounds;

// Pops up the "no video right now" notice the label sits on (its parent panel) for a moment,
// with the "Disabled" sound, unless it is already showing.
void ShowNoAdsTextOn(Engine::Text& noAdsText, const UiSounds* sounds);

}  // namespace UI
