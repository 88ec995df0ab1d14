#include "engine/ui/UiRandom.h"

namespace Engine {

Random& UiRandom::Stream() {
    static Random random(0x51F15EEDull);
    return random;
}

}  // namespace Engine
