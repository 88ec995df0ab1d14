#pragma once

// The physics' working state, shared by its sources (not part of the engine's interface):
// collider slots, the two grids, the contact table, bodies and pending events.

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/PairTable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
class World;

struct PhysicsState {
    // Clamped cell coordinate; NaN and far-away values land on the border cells, which keeps the
    // grids correct (neighbours stay neighbours) at some cost for the outliers.
    static int CellOf(float v, float origin, float inv, int n) {
        float f = (v - origin) * inv;
        f = f > 0.0f ? f : 0.0f;
        float top = static_cast<float>(n - 1);
        f = f < top ? f : top;
        return static_cast<int>(f);
    }

    static bool LayerInMask(int layer, int mask) {
        return ((static_cast<uint32_t>(mask) >> static_cast<uint32_t>(layer)) & 1u) != 0;
    }

    static bool Finite(const glm::vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }

    // Where a slot's pose was read from last: the one local pose on its way to the root, or
    // the parent's world matrix.
    enum class PoseSource : uint8_t { None, Chain, Matrix };

    static constexpr uint32_t kNoPose = ~0u;
    // A copy of a watched Transform's local pose, kept by the Transform's setters, so a step
    // reads poses from one array instead of from objects all over the heap.
    struct PoseCopy {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        uint32_t version = 0;
        uint32_t users = 0;              // slots reading it
        Transform* transform = nullptr;  // null once it is gone
    };
    std::vector<PoseCopy> poses;
    std::vector<uint32_t> freePoses;
    uint32_t WatchPose(Transform& t);
    void ReleasePose(uint32_t& pose);
    void PoseMoved(uint32_t watch, const Transform& t) {
        PoseCopy& c = poses[watch];
        c.position = t.LocalPosition();
        c.rotation = t.LocalRotation();
        c.scale = t.LocalScale();
        ++c.version;
    }

    struct SlotInfo {
        Collider* collider = nullptr;
        Transform* transform = nullptr;
        GameObject* object = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        uint32_t version = 0;
        uint16_t idle = 0;
        PoseSource source = PoseSource::None;
        // On the chain: the copy of the one Transform off identity (kNoPose for none); version
        // is then the copy's. A change on the chain sets the source back to None.
        uint32_t pose = kNoPose;
        // A sphere's settings, copied so a moving sphere's shape needs nothing from the collider.
        bool isSphere = false;
        bool centered = true;
        float radius = 0.0f;
        GameObject* bodyObject = nullptr;  // the body's object when it is not this one
    };

    // Pair keys found by the broadphase; stays allocated across steps.
    struct Candidates {
        std::vector<uint64_t> buffer;
        std::size_t count = 0;

        void Clear() { count = 0; }
        // Room for k more keys written at data()[count...].
        uint64_t* Reserve(std::size_t k) {
            if (count + k > buffer.size())
                buffer.resize(std::max(buffer.size() * 2, count + k + 1024));
            return buffer.data();
        }
        void Push(uint64_t key) { Reserve(1)[count++] = key; }
    };

    struct PendingEvent {
        uint32_t a, b, genA, genB;
    };

    struct StaticEntry {
        float minX, maxX, minZ, maxZ, minY, maxY;
        uint32_t slot;
        uint32_t layerBit;
    };

    PhysicsState(Physics& owner, World& world) : owner(owner), world(world) {}

    Physics& owner;
    World& world;
    // A query's sync is skipped while no Transform, layer or collider setting changed.
    uint64_t syncedStamp = ~uint64_t{0};
    bool anyDirty = true;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool groundEnabled = true;
    float groundHeight = 0.0f;
    uint32_t ignore[32] = {};
    bool retestAll = false;

    // Per collider slot. Slots of removed colliders are reused only after a sweep has dropped
    // their contacts.
    std::vector<SlotInfo> slots;
    std::vector<WorldShape> shapes;
    std::vector<uint8_t> alive, moving, trigger, layer, sphere;
    std::vector<uint8_t> dirty;           // settings changed since the last sync
    std::vector<uintptr_t> group;         // colliders of one object or body never touch
    std::vector<uint32_t> exclude;        // the collider's excluded layers
    std::vector<uintptr_t> contactGroup;  // the collider's contact group, 0 for none
    std::vector<uintptr_t> partner;       // the collider's contact partner, 0 for none
    std::vector<uint32_t> gen;            // changes whenever the slot is taken or released
    std::vector<uint32_t> freeSlots, pendingFree;
    int liveCount = 0;
    std::vector<uint32_t> movingList;
    // Per block of kBlock slots, the layers of its colliders (at least: a bit may outlive its
    // collider until the next sync).
    static constexpr uint32_t kBlock = 64;
    std::vector<uint32_t> blockLayers;
    void NoteLayer(uint32_t s) {
        if (blockLayers.size() <= s / kBlock) blockLayers.resize(s / kBlock + 1, 0);
        blockLayers[s / kBlock] |= 1u << layer[s];
    }

    // A class of small moving colliders: one per layer for those without a partner, one for
    // all with a partner. Each class has its own grid on the shared cells, so classes whose
    // layers never meet are never tested against each other.
    struct MovingClass {
        uint32_t layers = 0;        // of its colliders
        uint32_t excludeAll = ~0u;  // layers every one of them excludes
        bool anyTrigger = false;
        bool partnered = false;
        uint32_t begin = 0, end = 0;  // its items in the grid arrays
    };
    static constexpr int kPartneredClass = 32;

    // Moving grid, rebuilt every step: items sorted by class, then cell; positions as arrays.
    // Bucket class * mCells + cell; cellStart[bucket] is its first item.
    std::vector<uint32_t> cellStart, itemCell, smallItems, bigItems;
    std::vector<glm::vec4> smallSpheres;  // centre and bound radius of each small item
    std::vector<float> gx, gy, gz, gr;
    std::vector<uint32_t> gslot;
    std::vector<uintptr_t> gGroup, gPartner;
    std::vector<uint32_t> gExclude;
    std::vector<uint32_t> gCell;  // the item's cell
    std::vector<uint8_t> itemClass;
    std::vector<MovingClass> classes;
    int8_t classOfKey[kPartneredClass + 1] = {};
    // Partnered items hashed by (group, cell), so a unit looks up only its opposite lane.
    std::vector<uint32_t> laneStart, laneItems;
    uint32_t laneMask = 0;
    // Which lanes (group, partner) have units in the grid, by a hash: most lanes have no
    // opposite lane, and their units skip the look-ups.
    uint64_t lanesPresent[64] = {};
    static uint32_t LaneBit(uintptr_t group, uintptr_t partner) {
        const uint64_t h = static_cast<uint64_t>(group) * 0x9E3779B97F4A7C15ull ^
                           static_cast<uint64_t>(partner) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<uint32_t>(h >> 52);
    }
    bool LaneMayExist(uintptr_t group, uintptr_t partner) const {
        const uint32_t bit = LaneBit(group, partner);
        return ((lanesPresent[bit >> 6] >> (bit & 63)) & 1u) != 0;
    }
    std::vector<float> scratch;
    float mOriginX = 0, mOriginZ = 0, mInv = 1;
    int mNx = 0, mNz = 0;
    std::size_t mCells = 0;
    float maxSmallRadius = 0, radiusSum = 0, smallLimit = 1e30f;
    float cMinX = 0, cMaxX = 0, cMinZ = 0, cMaxZ = 0;  // centres of the small moving colliders
    // Over all moving colliders, and over the small ones in the grid: the layers every one of
    // them excludes, and their layers.
    uint32_t movingExcludeAll = 0, movingLayers = 0, gridExcludeAll = 0, gridLayers = 0;
    float tMinX = 0, tMaxX = 0, tMinZ = 0, tMaxZ = 0;  // where small moving colliders reach
    std::vector<uint32_t> staticList;
    bool staticListDirty = true;

    // Static grid, rebuilt when the static set changes.
    bool staticDirty = true;  // the static set changed: list and grid follow when used
    bool staticGridDirty = true;
    std::vector<uint32_t> sStart;
    std::vector<StaticEntry> sEntries;
    std::vector<uint32_t> sLarge;
    std::vector<uint32_t> sCount;
    std::vector<uint32_t> sGrid;
    float sOriginX = 0, sOriginZ = 0, sInv = 1, sMaxX = 0, sMaxZ = 0, sMargin = 0;
    int sNx = 0, sNz = 0;
    bool sEmpty = true;

    PairTable pairs;
    Candidates boundCandidates, boxCandidates;
    std::vector<PendingEvent> enters, exits;
    std::vector<Rigidbody*> bodies;
    PhysicsStats stats;

    // Registration.
    uint32_t AllocateSlot();

    // Without a step for a long time, released slots pile up: drop their contacts now.
    void DropDeadPairs();
    static Rigidbody* FindBody(const Collider& c);
    void Reattach(Collider& c);
    // Sets the collider's body and the slot's note of the body's object.
    void SetBody(Collider& c, Rigidbody* body);
    void Register(Collider& c);
    void Unregister(Collider& c);
    void RegisterBody(Rigidbody& b);
    void UnregisterBody(Rigidbody& b);

    // Poses and shapes.
    // Reads the Transform; true when the pose differs from the one seen last (or when forced).
    bool ReadPose(uint32_t s, bool force = false);

    // The world shape for the pose last read; spheres, the common moving shape, cheaply.
    void UpdateShape(uint32_t s);
    void Refresh(uint32_t s);

    // Sorts a moving collider for the grid: small ones by their centre, outsized ones (a long
    // way box among small units would blow up the cell size) on their own. The size limit is
    // twice the previous step's mean.
    void Classify(uint32_t s);
    void StartClassify();
    void Sync(bool stepping);

    // Bodies.
    void Integrate(float dt);

    // Contacts (Broadphase.cpp).
    bool MayTouch(uint32_t a, uint32_t b) const {
        return (trigger[a] | trigger[b]) && !((ignore[layer[a]] >> layer[b]) & 1u) &&
               group[a] != group[b] && !((exclude[a] >> layer[b]) & 1u) &&
               !((exclude[b] >> layer[a]) & 1u) &&
               (contactGroup[a] == 0 || contactGroup[a] != contactGroup[b]) &&
               (partner[a] == 0 || partner[b] == 0 ||
                (partner[a] == contactGroup[b] && partner[b] == contactGroup[a]));
    }
    // Whether any collider on layers of the one side may touch any on layers of the other,
    // given what every one of each side excludes.
    bool LayersMayMeet(uint32_t layersA, uint32_t excludeA, uint32_t layersB,
                       uint32_t excludeB) const {
        for (uint32_t rest = layersA; rest; rest &= rest - 1) {
            const int la = __builtin_ctz(rest);
            if (((excludeB >> la) & 1u) == 0 && (layersB & ~ignore[la] & ~excludeA) != 0)
                return true;
        }
        return false;
    }
    bool ClassesMayMeet(const MovingClass& a, const MovingClass& b) const {
        return (a.anyTrigger || b.anyTrigger) &&
               LayersMayMeet(a.layers, a.excludeAll, b.layers, b.excludeAll);
    }
    // Whether collider s may touch any of the class.
    bool MayMeetClass(uint32_t s, const MovingClass& k) const {
        return (trigger[s] || k.anyTrigger) &&
               LayersMayMeet(1u << layer[s], exclude[s], k.layers, k.excludeAll);
    }
    const uint32_t* ClassCells(std::size_t k) const { return cellStart.data() + k * mCells; }
    uint32_t LaneBucket(uintptr_t group, uint32_t cell) const {
        const uint64_t h =
            (static_cast<uint64_t>(group) + cell * 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
        return static_cast<uint32_t>(h >> 32) & laneMask;
    }
    // Whatever the positions, no moving collider (none in the grid) may touch s.
    bool MeetsNone(uint32_t s, uint32_t excludeAll, uint32_t layers) const {
        return ((excludeAll >> layer[s]) & 1u) != 0 ||
               (layers & ~(ignore[layer[s]] | exclude[s])) == 0;
    }
    bool MeetsNoMover(uint32_t s) const { return MeetsNone(s, movingExcludeAll, movingLayers); }
    bool MeetsNoneInGrid(uint32_t s) const { return MeetsNone(s, gridExcludeAll, gridLayers); }

    void BuildMovingGrid();
    void SortClasses(std::size_t n);
    void BuildLanes(const MovingClass& k);
    void TrimBounds(float& lo, float& hi, int axis);
    void FindMovingPairs();
    // Pairs of one class by the forward half of each cell's neighbours.
    void PairsWithin(std::size_t k);
    // Pairs of two classes: each item of the smaller looks up its cell's neighbours in the other.
    void PairsAcross(std::size_t a, std::size_t b);
    // Partnered pairs: each item looks up its partner's lane around its cell.
    void LanePairs(const MovingClass& k);
    // Candidates of item i among grid items [from, to): bounds overlap and no shared group.
    void TestRun(std::size_t i, std::size_t from, std::size_t to);

    // Statics are entered in every cell their bounds grown by sMargin touch, so a moving
    // collider no larger than the margin finds all its candidates in the cell of its centre.
    void RebuildStaticGrid();
    void RebuildStaticList();

    // Few statics among many moving colliders: each static looks up the moving grid, one
    // contiguous run of items per row it covers.
    void StaticsQueryMovingGrid();
    static bool Touches(const WorldShape& sh, const StaticEntry& e) {
        return sh.max.x >= e.minX && sh.min.x <= e.maxX && sh.max.z >= e.minZ &&
               sh.min.z <= e.maxZ && sh.max.y >= e.minY && sh.min.y <= e.maxY;
    }

    void FindStaticPairs();
    void Process(const Candidates& found, bool boundTested);
    void SweepPairs();

    // Delivery.
    // A collider itself has no contact handlers: it is skipped.
    void Send(GameObject& target, const Collider* self, Collider& other, bool enter);
    void SendBothWays(uint32_t self, Collider& other, bool enter);
    void Prefetch(const void* p) const {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(p);
#endif
    }

    void Deliver(const std::vector<PendingEvent>& events, bool enter);
    void Step(float dt);

    // Queries: test(slot) for each collider on the mask whose bounds, grown by grow, meet
    // the ray from origin along dir up to maxDistance.
    template <class Test>
    void Query(int layerMask, const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& grow,
               float maxDistance, Test&& test) {
        Sync(false);
        glm::vec3 inv;
        for (int i = 0; i < 3; ++i) inv[i] = dir[i] != 0.0f ? 1.0f / dir[i] : kInfinityF;
        const uint32_t n = static_cast<uint32_t>(slots.size());
        for (uint32_t s = 0; s < n; ++s) {
            // Whole blocks of units are passed over by a query for buildings and obstacles.
            if ((s & (kBlock - 1)) == 0 &&
                (blockLayers[s / kBlock] & static_cast<uint32_t>(layerMask)) == 0) {
                s += kBlock - 1;
                continue;
            }
            if (!alive[s] || !LayerInMask(layer[s], layerMask)) continue;
            // Slab test against the bounds grown by the swept shape's extent.
            const WorldShape& sh = shapes[s];
            float t0 = 0.0f, t1 = maxDistance;
            bool miss = false;
            for (int i = 0; i < 3 && !miss; ++i) {
                float lo = sh.min[i] - grow[i], hi = sh.max[i] + grow[i];
                if (dir[i] == 0.0f) {
                    miss = origin[i] < lo || origin[i] > hi;
                    continue;
                }
                float a = (lo - origin[i]) * inv[i], b = (hi - origin[i]) * inv[i];
                if (a > b) std::swap(a, b);
                t0 = std::max(t0, a);
                t1 = std::min(t1, b);
                miss = t0 > t1;
            }
            if (!miss) test(s);
        }
    }

    static constexpr float kInfinityF = std::numeric_limits<float>::infinity();
    // Colliders with a centre beyond this on x or z stay out of the grids and are tested one
    // by one, so a stray far off the map cannot stretch a grid over billions of cells.
    static constexpr float kFarCoordinate = 1e5f;
    static bool IsFar(const glm::vec3& c) {
        return !(std::fabs(c.x) <= kFarCoordinate && std::fabs(c.z) <= kFarCoordinate);
    }
};

}  // namespace Engine
