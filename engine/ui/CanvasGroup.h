#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Fades and locks a whole branch of the UI: its alpha multiplies every graphic below, and a
// group that is not interactable (or does not block raycasts) turns that off for everything
// below, whatever the groups further down say.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// What the groups from an object up to its canvas add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    GroupState Under(const CanvasGroup& group) const {
        return {alpha * group.alpha, interactable && group.interactable,
                blocksRaycasts && group.blocksRaycasts};
    }
};

class GameObject;
GroupState GroupStateOf(const GameObject& object);

}  // namespace Engine
