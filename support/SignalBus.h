#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/reactive/Subject.h"
#include "engine/util/Log.h"

namespace Core {

// Typed signals declared once and fired to every subscriber. Firing or subscribing to a signal
// that was never declared is a wiring mistake: it is logged and does nothing.
class SignalBus {
public:
    template <class TSignal>
    void DeclareSignal() {
        auto& slot = signals_[std::type_index(typeid(TSignal))];
        if (!slot) slot = std::make_shared<Engine::Subject<TSignal>>();
    }

    template <class TSignal>
    bool IsDeclared() const {
        return signals_.count(std::type_index(typeid(TSignal))) > 0;
    }

    template <class TSignal, class F>
    Engine::Disposable Subscribe(F&& handler) {
        auto* subject = Find<TSignal>("subscribe to");
        if (!subject) return {};
        return subject->Subscribe(std::forward<F>(handler));
    }

    template <class TSignal>
    void Fire(const TSignal& signal = TSignal{}) {
        if (auto* subject = Find<TSignal>("fire")) subject->OnNext(signal);
    }

private:
    template <class TSignal>
    Engine::Subject<TSignal>* Find(const char* action) {
        auto it = signals_.find(std::type_index(typeid(TSignal)));
        if (it == signals_.end()) {
            Engine::Log::Error(std::string("SignalBus: cannot ") + action + " undeclared signal " +
                               typeid(TSignal).name());
            return nullptr;
        }
        return static_cast<Engine::Subject<TSignal>*>(it->second.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> signals_;
};

}  // namespace Core
