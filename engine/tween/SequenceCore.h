#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

// A timeline of tweens and callbacks. It owns its children and moves them itself; each child
// takes its start values when the sequence first reaches it. Built before it first plays.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Append(const std::shared_ptr<TweenCore>& child);
    void Join(const std::shared_ptr<TweenCore>& child);
    void Insert(double at, const std::shared_ptr<TweenCore>& child);
    void Prepend(const std::shared_ptr<TweenCore>& child);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);
    void PrependCallback(std::function<void()> callback);

    void MoveTo(double t, bool callbacks) override;
    void Release() override;
    void Deactivate() override;

private:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
    };

    bool CanBuild() const;
    bool Adopt(const std::shared_ptr<TweenCore>& child);
    void Place(double at, const std::shared_ptr<TweenCore>& child);
    void Shift(double by);
    bool SweepLoop(int loop, double from, double to, bool callbacks, TweenCore& root,
                   uint32_t rootVersion);
    bool Sweep(double from, double to, bool callbacks, TweenCore& root, uint32_t rootVersion);
    bool RewindChildren(TweenCore& root, uint32_t rootVersion);

    std::vector<Entry> entries_;
    double lastStart_ = 0.0;
    int loopIndex_ = 0;
    double loopPosition_ = 0.0;
    // Callbacks placed exactly at loopPosition_ have not run yet.
    bool atStart_ = true;
};

}  // namespace Engine::detail
