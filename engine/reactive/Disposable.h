#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Ends a subscription when disposed or destroyed. Move-only; an empty one does nothing.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose) : onDispose_(std::move(onDispose)) {}
    Disposable(Disposable&& other) noexcept : onDispose_(std::exchange(other.onDispose_, {})) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            onDispose_ = std::exchange(other.onDispose_, {});
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    void Dispose() {
        if (auto f = std::exchange(onDispose_, {})) f();
    }
    bool IsEmpty() const { return !onDispose_; }
    // Lets the subscription live as long as the source does.
    void Release() { onDispose_ = {}; }

    template <class Owner>
    void AddTo(Owner& owner) &&;

private:
    std::function<void()> onDispose_;
};

// Subscriptions ended together; ending is safe from inside one of their callbacks.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) {}  // a copy starts empty
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable d) {
        if (disposed_)
            d.Dispose();
        else
            items_.push_back(std::move(d));
    }
    // Ends everything held; later additions are ended at once.
    void Dispose() {
        disposed_ = true;
        Clear();
    }
    // Ends everything held; the composite stays usable.
    void Clear() {
        auto items = std::move(items_);
        items_.clear();
        for (auto& d : items) d.Dispose();
    }
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }
    CompositeDisposable& Disposables() { return *this; }

private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

// owner is anything with Disposables(): a CompositeDisposable, a Component, a GameObject.
template <class Owner>
void Disposable::AddTo(Owner& owner) && {
    owner.Disposables().Add(std::move(*this));
}

}  // namespace Engine
