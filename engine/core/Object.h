#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class World;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of everything a scene holds (objects and components): identity and liveness.
class Object {
public:
    Object() : life_(std::make_shared<detail::Life>()) { ++createdCount_; }
    // A copy is a new object with its own identity.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<detail::Life>& LifeHandle() const { return life_; }
    // Objects and components made so far in this process: a cache of what scenes hold is stale
    // once this moves (and its entries' Refs tell what went away).
    static uint64_t CreatedCount() { return createdCount_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<detail::Life> life_;
    static inline uint64_t createdCount_ = 0;
};

}  // namespace Engine
