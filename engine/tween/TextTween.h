#pragma once

#include <functional>
#include <string>

#include "engine/tween/TweenCore.h"
#include "engine/util/Random.h"

namespace Engine::detail {

// Reveals a text character by character (UTF-8 code points), the rest showing the start text
// or scrambled characters.
class TextTween final : public Tweener {
public:
    TextTween(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
              std::string end, ScrambleMode scramble, uint64_t seed);

    void Release() override;

protected:
    void Startup() override;
    void Apply(int loop, float eased) override;

private:
    std::function<std::string()> getter_;
    std::function<void(const std::string&)> setter_;
    std::string start_;
    std::string end_;
    std::string shown_;  // reused every frame
    std::size_t startLength_ = 0;
    std::size_t endLength_ = 0;
    ScrambleMode scramble_;
    Random random_;
};

}  // namespace Engine::detail
