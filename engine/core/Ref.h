#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

namespace detail {
// While a template is instantiated, every Ref copied into the new tree registers here so it can
// be pointed at the copy of its target afterwards (see GameObject::Instantiate).
class RefRemapContext {
public:
    using Fixer = void (*)(void* ref, const RefRemapContext& context);
    virtual ~RefRemapContext() = default;
    virtual void Register(void* ref, Fixer fixer) = 0;
    virtual Object* Lookup(Object* original) const = 0;
    virtual void Map(const Object* original, Object* copy) = 0;

    static RefRemapContext* current;
};
}  // namespace detail

// A non-owning reference to an object or component that reads as empty once its target is
// destroyed. Copies made while a template is instantiated follow the copy of their target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    Ref(const Ref& other) : ptr_(other.ptr_), object_(other.object_), life_(other.life_) {
        RegisterForRemap();
    }
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        object_ = other.object_;
        life_ = other.life_;
        return *this;
    }
    Ref(Ref&& other) noexcept
        : ptr_(other.ptr_), object_(other.object_), life_(std::move(other.life_)) {
        other.ptr_ = nullptr;
        other.object_ = nullptr;
    }
    Ref& operator=(Ref&& other) noexcept {
        ptr_ = other.ptr_;
        object_ = other.object_;
        life_ = std::move(other.life_);
        other.ptr_ = nullptr;
        other.object_ = nullptr;
        return *this;
    }

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset(T* target = nullptr) {
        ptr_ = target;
        object_ =
            target ? static_cast<Object*>(const_cast<std::remove_const_t<T>*>(target)) : nullptr;
        if (target)
            life_ = object_->LifeHandle();
        else
            life_.reset();
    }

    // True when the Ref was set and its target has been destroyed since.
    bool IsExpired() const { return life_ && !life_->alive; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    void RegisterForRemap() {
        if (ptr_ && detail::RefRemapContext::current)
            detail::RefRemapContext::current->Register(this, &Fix);
    }
    // Works with T incomplete: a copy has its original's exact type, so the T part sits at the
    // same offset from the Object part.
    static void Fix(void* ref, const detail::RefRemapContext& context) {
        auto* self = static_cast<Ref*>(ref);
        if (!self->ptr_ || !self->object_) return;
        Object* copy = context.Lookup(self->object_);
        if (!copy) return;
        const auto offset = reinterpret_cast<const char*>(self->ptr_) -
                            reinterpret_cast<const char*>(self->object_);
        self->ptr_ = reinterpret_cast<T*>(reinterpret_cast<char*>(copy) + offset);
        self->object_ = copy;
        self->life_ = copy->LifeHandle();
    }

    T* ptr_ = nullptr;
    Object* object_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace Engine
