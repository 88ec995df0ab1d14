/*
 * Checks the trigger events of the physics step: which overlapping colliders count as touching,
 * and when both sides hear an enter or an exit. Listener components write what they hear into a
 * Journal, and tests step the simulation and count the entries. One test runs random moving scenes
 * and compares each step with a brute-force search over the pairs. The others place a few spheres
 * through the ContactsTest fixture and cover settling, filters, colliders that vanish, handlers
 * that change the scene, and positions far off the map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Random.h"

namespace Engine {
namespace {

using Pair = std::pair<const Collider*, const Collider*>;

// Sorts a pair by address, so that a pair found as (a, b) and one heard as (b, a) become the same
// key in the sets and maps of the random-scene test.
Pair Ordered(const Collider* a, const Collider* b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

// What the components of objects got, in order.
struct Journal {
    // Count uses both pointers as identities and compares them without following them. An entry
    // can outlive what it points to, and a new object at a reused address would match it, so clear
    // the journal before counting for objects made after a destroy.
    struct Entry {
        const GameObject* receiver;
        const Collider* other;
        bool enter;
    };
    std::vector<Entry> entries;

    int Count(const GameObject& receiver, const Collider& other, bool enter) const {
        int n = 0;
        for (const Entry& e : entries)
            if (e.receiver == &receiver && e.other == &other && e.enter == enter) ++n;
        return n;
    }
};

// Logs what its own object hears. The entry is written before the optional handler runs, so a
// handler that disables or destroys colliders can't hide the event that called it. The receiver is
// stored as an object rather than a collider because the object of a Rigidbody also hears contacts
// of its child parts.
class Listener : public Component {
public:
    explicit Listener(Journal* journal) : journal_(journal) {}
    std::function<void(Collider&)> onEnter, onExit;

    void OnTriggerEnter(Collider& other) override {
        journal_->entries.push_back({&GetGameObject(), &other, true});
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        journal_->entries.push_back({&GetGameObject(), &other, false});
        if (onExit) onExit(other);
    }

private:
    Journal* journal_;
};

class ContactsTest : public ::testing::Test {
protected:
    // Puts the collider and a Listener on an object of their own, which ListenerOf needs, as it
    // dereferences the component without a check. Contacts are found in the next physics step, so
    // the radius and trigger flag set after adding the collider are in force by then.
    SphereCollider& Sphere(const glm::vec3& at, float radius, bool trigger, int layer = 0) {
        GameObject& go = world.CreateGameObject("sphere");
        go.SetLayer(layer);
        go.GetTransform().SetPosition(at);
        auto& c = go.AddComponent<SphereCollider>();
        c.SetRadius(radius);
        c.SetTrigger(trigger);
        go.AddComponent<Listener>(&journal);
        return c;
    }

    Listener& ListenerOf(Collider& c) { return *c.GetGameObject().GetComponent<Listener>(); }
    // Counts run from the last time the journal was cleared, so they add up over a test: a pair
    // that touches, parts and touches again gives 2.
    int Enters(Collider& receiver, Collider& other) {
        return journal.Count(receiver.GetGameObject(), other, true);
    }
    int Exits(Collider& receiver, Collider& other) {
        return journal.Count(receiver.GetGameObject(), other, false);
    }
    void Frame() { world.Step(0.02); }

    Journal journal;  // outlives the world, whose teardown must not write into it
    World world;
};

// --- against a brute-force reference

struct Mover {
    // A collider the random test moves by hand. Velocity is in units per second and spin in
    // degrees per second around y; both are scaled by the 0.02 s step.
    GameObject* object;
    Collider* collider;
    glm::vec3 velocity;
    float spin;
};

// Every draw comes from the scene's one generator, so adding or removing a draw here changes all
// shapes and positions that follow for the same seed. Capsules can come out shorter than their two
// round ends, for example radius 0.4 with height 0.5, which covers that edge case as well.
Collider& AddRandomShape(GameObject& go, Random& rng, float scale) {
    switch (rng.Range(0, 3)) {
        case 0: {
            auto& c = go.AddComponent<SphereCollider>();
            c.SetRadius(rng.Range(0.15f, 0.6f) * scale);
            return c;
        }
        case 1: {
            auto& c = go.AddComponent<BoxCollider>();
            c.SetSize(
                glm::vec3(rng.Range(0.2f, 1.2f), rng.Range(0.2f, 1.2f), rng.Range(0.2f, 1.2f)) *
                scale);
            return c;
        }
        default: {
            auto& c = go.AddComponent<CapsuleCollider>();
            c.SetRadius(rng.Range(0.1f, 0.4f) * scale);
            c.SetHeight(rng.Range(0.5f, 1.6f) * scale);
            c.SetDirection(rng.Range(0, 3));
            c.SetCenter({0.0f, rng.Range(-0.2f, 0.2f), 0.0f});
            return c;
        }
    }
}

// Moving spheres, boxes and capsules (some of them children of a turning parent, some
// pausing long enough to settle into the static set) crossing static colliders and each
// other, with layer changes and collision-matrix changes on the way: every step's events
// must be exactly the changes of the brute-force set of touching pairs.
TEST(Contacts, EveryStepMatchesBruteForceOnRandomScenes) {
    struct Scene {
        uint64_t seed;
        int statics, movers;
        float lanes;  // the share of colliders on a lane
    };
    // More statics than movers takes the other broadphase path (movers look up statics).
    for (Scene scene : {Scene{1, 20, 50, 0.0f}, Scene{2, 20, 50, 0.3f}, Scene{3, 120, 25, 0.2f},
                        Scene{4, 10, 120, 0.8f}}) {
        const uint64_t seed = scene.seed;
        Journal journal;
        World world;
        Physics& physics = world.GetPhysics();
        // In force from the first step until step 240 lifts it, when pairs on these layers that
        // already overlap must enter without having moved.
        physics.IgnoreLayerCollision(1, 2);
        Random rng(seed);
        std::vector<Mover> movers;
        std::vector<Collider*> all;
        // Gives an object a random layer, shape, trigger flag and filters, and lists the collider
        // in all, which the brute-force search walks. A collider left out of that list would raise
        // events the search doesn't expect.
        auto add = [&](GameObject& go, float scale) -> Collider& {
            go.SetLayer(rng.Range(0, 4));
            Collider& c = AddRandomShape(go, rng, scale);
            c.SetTrigger(rng.Value() < 0.7f);
            // Contact filters on some: a shared group, an excluded layer.
            if (rng.Value() < 0.3f) c.SetContactGroup(static_cast<std::uintptr_t>(rng.Range(1, 3)));
            if (rng.Value() < 0.2f) c.SetExcludeLayers(1 << rng.Range(0, 4));
            // Lanes: units of group g with partner p meet only those of group p, partner g.
            if (rng.Value() < scene.lanes) {
                // With lane 0, a forward collider gets group 1 and partner 2, and a backward one
                // group 2 and partner 1, so the two may meet. Two forward ones share group 1 and
                // stay apart. A forward one of lane 1 also has group 2, but its partner is 3, so
                // it ignores the forward one of lane 0.
                const int lane = rng.Range(0, 3);
                const bool back = rng.Value() < 0.5f;
                c.SetContactGroup(static_cast<std::uintptr_t>(back ? lane + 2 : lane + 1));
                c.SetContactPartner(static_cast<std::uintptr_t>(back ? lane + 1 : lane + 2));
            }
            go.AddComponent<Listener>(&journal);
            all.push_back(&c);
            return c;
        };
        for (int i = 0; i < scene.statics; ++i) {
            GameObject& go = world.CreateGameObject("static");
            go.GetTransform().SetPosition(
                {rng.Range(-6.0f, 6.0f), rng.Range(-0.5f, 0.5f), rng.Range(-6.0f, 6.0f)});
            go.GetTransform().SetEulerAngles({0.0f, rng.Range(0.0f, 360.0f), 0.0f});
            add(go, 2.0f);
        }
        // Some movers live under a group object at the origin, as pooled units do, and some
        // of those carry a second volume on a child at their own origin.
        GameObject& pool = world.CreateGameObject("pool");
        for (int i = 0; i < scene.movers; ++i) {
            // Movers 1, 4, 7 and 10 go under the pool, and of these 1 and 7 also get a child
            // volume. Later steps pick movers by index and count on this layout.
            GameObject& go = world.CreateGameObject("mover", i % 3 == 1 ? &pool : nullptr);
            go.GetTransform().SetPosition(
                {rng.Range(-6.0f, 6.0f), rng.Range(-0.5f, 0.5f), rng.Range(-6.0f, 6.0f)});
            Collider& c = add(go, 1.0f);
            if (i % 6 == 1) add(world.CreateGameObject("volume", &go), 1.0f);
            movers.push_back(
                {&go,
                 &c,
                 {rng.Range(-4.0f, 4.0f), rng.Range(-0.3f, 0.3f), rng.Range(-4.0f, 4.0f)},
                 rng.Range(-90.0f, 90.0f)});
        }
        // A long way collider sweeping across, far larger than the units.
        GameObject& way = world.CreateGameObject("way");
        auto& wayBox = way.AddComponent<BoxCollider>();
        wayBox.SetSize({0.3f, 0.3f, 9.0f});
        wayBox.SetTrigger(true);
        way.AddComponent<Listener>(&journal);
        all.push_back(&wayBox);
        movers.push_back({&way, &wayBox, {1.5f, 0.0f, 0.5f}, 20.0f});
        // Statics below a turned, offset parent that never moves.
        GameObject& base = world.CreateGameObject("base");
        base.GetTransform().SetPositionAndRotation({2.0f, 0.0f, -1.0f},
                                                   Transform::EulerToQuat({0.0f, 30.0f, 0.0f}));
        for (int i = 0; i < 4; ++i) {
            GameObject& child = world.CreateGameObject("fixed", &base);
            child.GetTransform().SetLocalPosition(
                {rng.Range(-3.0f, 3.0f), 0.0f, rng.Range(-3.0f, 3.0f)});
            add(child, 1.5f);
        }
        // The eight children are not in movers: they travel only because the group does, so the
        // step has to notice a change that comes from a parent's transform.
        GameObject& group = world.CreateGameObject("group");
        for (int i = 0; i < 8; ++i) {
            GameObject& child = world.CreateGameObject("child", &group);
            child.GetTransform().SetLocalPosition(
                {rng.Range(-3.0f, 3.0f), 0.0f, rng.Range(-3.0f, 3.0f)});
            add(child, 1.0f);
        }

        // The touching pairs of the step before. It starts empty because physics has not run yet,
        // so overlaps in the initial layout must be reported as enters in step 0.
        std::set<Pair> touching;
        std::size_t events = 0, laneEvents = 0;
        for (int step = 0; step < 300; ++step) {
            for (std::size_t i = 0; i < movers.size(); ++i) {
                Mover& m = movers[i];
                // Each mover rests for 40 steps out of every 160, shifted by its index: mover 0
                // rests in steps 0 to 39, mover 1 in steps 120 to 159. Resting and moving
                // colliders are thus mixed throughout the run.
                if ((step / 40 + static_cast<int>(i)) % 4 == 0) continue;  // resting
                // Mover 5 is sent far away at step 50 and brought back at step 80; until then it
                // must stay where it was put.
                if (i == 5 && step >= 50 && step < 80) continue;
                Transform& t = m.object->GetTransform();
                glm::vec3 p = t.Position() + m.velocity * 0.02f;
                for (int a : {0, 2})
                    if (p[a] < -7.0f || p[a] > 7.0f) m.velocity[a] = -m.velocity[a];
                if (p.y < -0.6f || p.y > 0.6f) m.velocity.y = -m.velocity.y;
                // The step over the border is still taken. The turned velocity brings the mover
                // back in its next one, so it never strays more than a step outside.
                t.SetPosition(p);
                t.Rotate({0.0f, m.spin * 0.02f, 0.0f});
            }
            // The group stands still from step 150 to 220, then jumps from about x = 2.8 to x =
            // -3.0, so its children change place at once after a long rest.
            if (step < 150 || step > 220) {
                group.GetTransform().SetPosition({std::sin(step * 0.05f) * 3.0f, 0.0f, 0.0f});
                group.GetTransform().Rotate({0.0f, 2.0f, 0.0f});
            }
            // A stray far away, then back: the grid must not lose anyone.
            if (step == 50) movers[5].object->GetTransform().SetPosition({900, 0, -400});
            if (step == 80) movers[5].object->GetTransform().SetPosition({0, 0, 0});
            // Layer 2 is still ignored by layer 1 here, so the mover can lose contacts through the
            // layer change alone.
            if (step == 100) movers[3].object->SetLayer(2);
            // The group leaves the origin for a while: its units take the matrix path.
            if (step == 110) pool.GetTransform().SetPosition({0.5f, 0.0f, -0.25f});
            if (step == 130) pool.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
            // Volumes leave their unit's origin and come back; units change groups.
            for (Collider* c : all)
                if (c->GetGameObject().Name() == "volume" && (step == 150 || step == 170))
                    c->GetTransform().SetLocalPosition({step == 150 ? 0.4f : 0.0f, 0.0f, 0.0f});
            // Mover 1 leaves the pool together with its child volume, and mover 3, a root object
            // until now, joins it. The pool is back at the origin by then.
            if (step == 190) {
                movers[1].object->GetTransform().SetParent(nullptr);
                movers[3].object->GetTransform().SetParent(&pool.GetTransform());
            }
            // A pair needs at least one trigger, so flipping the flag can begin or end contacts
            // with solid colliders while nothing moves.
            if (step == 120) movers[4].collider->SetTrigger(!movers[4].collider->IsTrigger());
            if (step == 180) physics.IgnoreLayerCollision(0, 3, true);
            if (step == 240) physics.IgnoreLayerCollision(1, 2, false);
            if (step == 140)
                for (int i = 0; i < 12; ++i)
                    movers[i].collider->SetContactGroup(i % 3 == 0 ? 0 : 1);
            // Even movers from 12 to 17 get partner 2 and odd ones none, whatever group they have.
            // This also yields partners without a matching group, which the lanes above never
            // produce.
            if (step == 160)
                for (int i = 12; i < 18; ++i) movers[i].collider->SetContactPartner(i % 2 ? 0 : 2);
            // The first six entries of all are statics. Numbers 0, 2 and 4 now shun layer 1 and
            // the others lose their exclusions, so filters change on colliders that don't move.
            if (step == 200)
                for (std::size_t i = 0; i < 6; ++i) all[i]->SetExcludeLayers(i % 2 ? 0 : 1 << 1);
            if (step == 260) {
                // Every mover shuns layer 0: statics there need no look-up at all.
                for (Mover& m : movers) m.collider->SetExcludeLayers(1);
            }
            // Only the long way box meets layer 0 again: statics there skip the small movers.
            if (step == 280) wayBox.SetExcludeLayers(0);

            // Cleared right before the step, so the journal holds the events of this step alone.
            // Physics is stepped directly rather than through the world, which gives exactly one
            // step per round.
            journal.entries.clear();
            physics.Step(0.02f);

            // The reference answer: test all pairs against the filters first and the shapes last.
            // It has no rule for colliders of one object or one body because this scene gives each
            // object a single collider and uses no Rigidbody. A mover and its child volume may
            // therefore touch each other.
            std::set<Pair> now;
            std::vector<WorldShape> shapes;
            for (const Collider* c : all) shapes.push_back(c->ComputeWorldShape());
            for (std::size_t i = 0; i < all.size(); ++i)
                for (std::size_t j = i + 1; j < all.size(); ++j) {
                    const Collider& a = *all[i];
                    const Collider& b = *all[j];
                    if (!a.IsTrigger() && !b.IsTrigger()) continue;
                    if (physics.GetIgnoreLayerCollision(a.Layer(), b.Layer())) continue;
                    if ((a.ExcludeLayers() >> b.Layer()) & 1 ||
                        (b.ExcludeLayers() >> a.Layer()) & 1)
                        continue;
                    if (a.ContactGroup() != 0 && a.ContactGroup() == b.ContactGroup()) continue;
                    // Partners matter only if both colliders name one. Then each must name the
                    // group of the other; one match out of two is not enough.
                    if (a.ContactPartner() != 0 && b.ContactPartner() != 0 &&
                        (a.ContactPartner() != b.ContactGroup() ||
                         b.ContactPartner() != a.ContactGroup()))
                        continue;
                    if (Shapes::Overlap(shapes[i], shapes[j])) now.insert(Ordered(&a, &b));
                }
            // Counts events by pair and kind. The receiver's collider can be looked up from its
            // object because there is only one on each. A duplicate, a missing side, or an enter
            // and exit of the same pair within one step all make got differ from want.
            std::map<std::pair<Pair, bool>, int> got;
            for (const Journal::Entry& e : journal.entries) {
                const Collider* self = e.receiver->GetComponent<Collider>();
                ++got[{Ordered(self, e.other), e.enter}];
            }
            std::map<std::pair<Pair, bool>, int> want;
            for (const Pair& p : now)
                if (!touching.count(p)) want[{p, true}] = 2;  // both sides hear it
            for (const Pair& p : touching)
                if (!now.count(p)) want[{p, false}] = 2;
            // Stops the test at the first difference, with the seed and step needed to find it
            // again.
            ASSERT_EQ(got, want) << "scene " << seed << ", step " << step;
            // Totals guard against an empty success: a scene in which nothing ever met would match
            // the reference too. Lane events are counted apart, since lanes could block everything
            // unnoticed.
            events += journal.entries.size();
            for (const auto& [pair, count] : got)
                if (pair.first.first->ContactPartner() != 0 &&
                    pair.first.second->ContactPartner() != 0)
                    laneEvents += static_cast<std::size_t>(count);
            // The statistic counts touching pairs, not events, so it is compared with the size of
            // the set and not with the doubled counts.
            ASSERT_EQ(physics.Stats().contacts, static_cast<int>(now.size()));
            touching = std::move(now);
        }
        EXPECT_GT(events, 0u) << "scene " << seed;
        if (scene.lanes > 0.0f) EXPECT_GT(laneEvents, 0u) << "scene " << seed;
    }
}

TEST_F(ContactsTest, StillCollidersSettleAndStopBeingTested) {
    SphereCollider& a = Sphere({0, 0, 0}, 1, true);
    SphereCollider& b = Sphere({0.5f, 0, 0}, 1, false);
    Frame();
    EXPECT_EQ(Enters(a, b), 1);
    EXPECT_EQ(Enters(b, a), 1);
    // Two steps more than the settling time, so both spheres are out of the moving set. Their
    // contact must survive that, and moving one of them afterwards must bring back only that one.
    for (int i = 0; i < Physics::kSettleSteps + 2; ++i) Frame();
    EXPECT_EQ(world.GetPhysics().Stats().moving, 0);
    EXPECT_EQ(world.GetPhysics().Stats().contacts, 1);
    b.GetTransform().SetPosition({5, 0, 0});
    Frame();
    EXPECT_EQ(Exits(a, b), 1);
    EXPECT_EQ(world.GetPhysics().Stats().moving, 1);
}

TEST_F(ContactsTest, NonTriggersOrSameObjectOrSameBodyNeverTouch) {
    SphereCollider& solidA = Sphere({0, 0, 0}, 1, false);
    SphereCollider& solidB = Sphere({0.5f, 0, 0}, 1, false);
    GameObject& pair = world.CreateGameObject("pair");
    // The three situations sit 20 units apart, so a contact in the total below can come only from
    // within one of them.
    pair.GetTransform().SetPosition({-20, 0, 0});
    pair.AddComponent<SphereCollider>().SetTrigger(true);
    pair.AddComponent<BoxCollider>();
    GameObject& body = world.CreateGameObject("body");
    body.GetTransform().SetPosition({20, 0, 0});
    body.AddComponent<Rigidbody>().SetKinematic(true);
    body.AddComponent<SphereCollider>().SetTrigger(true);
    body.AddComponent<Listener>(&journal);
    GameObject& part = world.CreateGameObject("part", &body);
    part.AddComponent<BoxCollider>();
    Frame();
    EXPECT_EQ(Enters(solidA, solidB), 0);
    EXPECT_EQ(world.GetPhysics().Stats().contacts, 0);

    // A part touching something else is heard on the body's object as well.
    SphereCollider& probe = Sphere({20, 2, 0}, 1.6f, true);
    // The probe reaches down to y = 2 - 1.6 = 0.4, which touches both the sphere of the body and
    // the box of its part.
    Frame();
    EXPECT_EQ(journal.Count(body, probe, true), 2) << "the body's own collider and the part";
    EXPECT_EQ(part.GetComponent<BoxCollider>()->AttachedRigidbody(),
              body.GetComponent<Rigidbody>());
}

// The rule the game relies on: disabled, deactivated or destroyed colliders leave silently.
TEST_F(ContactsTest, DisabledDeactivatedOrDestroyedCollidersLeaveWithoutExit) {
    SphereCollider& zone = Sphere({0, 0, 0}, 2, true);
    SphereCollider& unit = Sphere({1, 0, 0}, 0.5f, false);
    Frame();
    ASSERT_EQ(Enters(zone, unit), 1);

    unit.SetEnabled(false);
    // Two frames, so that an exit sent one step late would be caught as well.
    Frame();
    Frame();
    EXPECT_EQ(Exits(zone, unit), 0);
    EXPECT_EQ(Exits(unit, zone), 0);
    EXPECT_EQ(world.GetPhysics().Stats().contacts, 0);

    unit.SetEnabled(true);
    Frame();
    EXPECT_EQ(Enters(zone, unit), 2) << "enabled again while inside: a fresh enter";
    EXPECT_EQ(Enters(unit, zone), 2);

    unit.GetGameObject().SetActive(false);
    Frame();
    EXPECT_EQ(Exits(zone, unit), 0);
    unit.GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(Enters(zone, unit), 3);

    GameObject::Destroy(unit.GetGameObject());
    Frame();
    Frame();
    // Only the address of the destroyed collider is compared here.
    EXPECT_EQ(journal.Count(zone.GetGameObject(), unit, false), 0);
    EXPECT_EQ(world.GetPhysics().Stats().contacts, 0);

    // The zone leaving works the same from its side. (The journal goes: the new object may
    // take the destroyed one's address.)
    journal.entries.clear();
    SphereCollider& other = Sphere({-1, 0, 0}, 0.5f, false);
    Frame();
    zone.SetEnabled(false);
    Frame();
    EXPECT_EQ(Enters(other, zone), 1);
    EXPECT_EQ(Exits(other, zone), 0);
}

TEST_F(ContactsTest, LayerRulesEndContactsWithAnExit) {
    SphereCollider& a = Sphere({0, 0, 0}, 1, true, 3);
    SphereCollider& b = Sphere({0.5f, 0, 0}, 1, false, 4);
    world.GetPhysics().IgnoreLayerCollision(3, 4);
    EXPECT_TRUE(world.GetPhysics().GetIgnoreLayerCollision(4, 3));
    Frame();
    EXPECT_EQ(Enters(a, b), 0);
    world.GetPhysics().IgnoreLayerCollision(3, 4, false);
    Frame();
    EXPECT_EQ(Enters(a, b), 1);
    // The new layer and the new rule are both in place before the next step, which therefore sees
    // a single change and sends one exit to each side. The spheres themselves still overlap.
    b.GetGameObject().SetLayer(5);
    world.GetPhysics().IgnoreLayerCollision(3, 5);
    Frame();
    EXPECT_EQ(Exits(a, b), 1);
    EXPECT_EQ(Exits(b, a), 1);
}

// Filters on top of the collision matrix: a shared non-zero group, a layer either side
// excludes, or partners that are not each other's group keep two overlapping colliders apart.
TEST_F(ContactsTest, ContactFiltersDecideWhichOverlapsTouch) {
    // Partners come last with a default of 0, so rows that don't use lanes can leave them out.
    struct Case {
        const char* name;
        std::uintptr_t groupA, groupB;
        int excludeA, excludeB;
        int layerA, layerB;
        bool touch;
        std::uintptr_t partnerA = 0, partnerB = 0;
    };
    // In "lanes of other ways" b names a's group 7, but a names 9 while b's group is 8, so they
    // stay apart. In "a partner without a group" a names b's group 8, but b names 5 and a has
    // group 0.
    const Case cases[] = {
        {"no filters", 0, 0, 0, 0, 1, 2, true},
        {"shared group", 7, 7, 0, 0, 1, 1, false},
        {"different groups", 7, 8, 0, 0, 1, 1, true},
        {"group zero is no group", 0, 0, 0, 0, 1, 1, true},
        {"one side grouped", 7, 0, 0, 0, 1, 1, true},
        {"a excludes b's layer", 0, 0, 1 << 2, 0, 1, 2, false},
        {"b excludes a's layer", 0, 0, 0, 1 << 1, 1, 2, false},
        {"excludes another layer", 0, 0, 1 << 3, 1 << 4, 1, 2, true},
        {"own layer excluded, same layer", 0, 0, 1 << 1, 0, 1, 1, false},
        {"opposite lanes", 7, 8, 0, 0, 1, 1, true, 8, 7},
        {"lanes of other ways", 7, 8, 0, 0, 1, 1, false, 9, 7},
        {"a lane and no partner", 7, 8, 0, 0, 1, 1, true, 8, 0},
        {"a partner without a group", 0, 8, 0, 0, 1, 1, false, 8, 5},
    };
    // Cases lie 10 units apart and the spheres have radius 1, so the pairs of earlier cases, which
    // stay in the world, can't reach the current one.
    float x = 0.0f;
    for (const Case& c : cases) {
        SphereCollider& a = Sphere({x, 0, 0}, 1, true, c.layerA);
        SphereCollider& b = Sphere({x + 0.5f, 0, 0}, 1, false, c.layerB);
        a.SetContactGroup(c.groupA);
        b.SetContactGroup(c.groupB);
        a.SetContactPartner(c.partnerA);
        b.SetContactPartner(c.partnerB);
        a.SetExcludeLayers(c.excludeA);
        b.SetExcludeLayers(c.excludeB);
        Frame();
        EXPECT_EQ(Enters(a, b), c.touch ? 1 : 0) << c.name;
        // Queries ignore the filters.
        EXPECT_EQ(world.GetPhysics().OverlapSphere({x + 0.5f, 0, 0}, 0.1f).size(), 2u) << c.name;
        x += 10.0f;
    }
}

TEST_F(ContactsTest, ChangedFiltersEndContactsWithAnExitAndCopiesKeepThem) {
    SphereCollider& a = Sphere({0, 0, 0}, 1, true);
    SphereCollider& b = Sphere({0.5f, 0, 0}, 1, false);
    Frame();
    ASSERT_EQ(Enters(a, b), 1);
    a.SetContactGroup(3);
    b.SetContactGroup(3);
    Frame();
    EXPECT_EQ(Exits(a, b), 1);
    b.SetContactGroup(0);
    Frame();
    EXPECT_EQ(Enters(a, b), 2);
    // Sphere uses layer 0 unless told otherwise, so this excludes the layer of a. The exit below
    // is the second one, after the one caused by the shared group.
    b.SetExcludeLayers(1 << 0);
    Frame();
    EXPECT_EQ(Exits(b, a), 2);

    // A copy made from a template carries the template's filters.
    GameObject& model = world.CreateTemplate("unit");
    auto& modelTrigger = model.AddComponent<SphereCollider>();
    modelTrigger.SetContactGroup(9);
    modelTrigger.SetContactPartner(4);
    modelTrigger.SetExcludeLayers(1 << 5);
    GameObject& copy = GameObject::Instantiate(model);
    EXPECT_EQ(copy.GetComponent<SphereCollider>()->ContactGroup(), 9u);
    EXPECT_EQ(copy.GetComponent<SphereCollider>()->ContactPartner(), 4u);
    EXPECT_EQ(copy.GetComponent<SphereCollider>()->ExcludeLayers(), 1 << 5);
}

// Two units that meet hurt each other: the first handler kills both, the second still runs.
TEST_F(ContactsTest, BothSidesOfAStartedEventAreDelivered) {
    SphereCollider& a = Sphere({0, 0, 0}, 0.5f, true);
    SphereCollider& b = Sphere({0.6f, 0, 0}, 0.5f, true);
    // Whichever side is called first switches off both colliders. The other side must still get
    // its enter, while the next step must not send an exit for colliders that are gone.
    auto kill = [&](Collider&) {
        a.SetEnabled(false);
        b.SetEnabled(false);
    };
    ListenerOf(a).onEnter = kill;
    ListenerOf(b).onEnter = kill;
    Frame();
    EXPECT_EQ(Enters(a, b), 1);
    EXPECT_EQ(Enters(b, a), 1);
    Frame();
    EXPECT_EQ(Exits(a, b) + Exits(b, a), 0);
}

// A mine that goes off disables its trigger: of two units arriving together only the first
// sets it off, and nobody hears it leave.
TEST_F(ContactsTest, ColliderDisabledDuringDeliveryGetsNoFurtherEvents) {
    SphereCollider& mine = Sphere({0, 0, 0}, 1, true);
    SphereCollider& x = Sphere({0.8f, 0, 0}, 0.3f, false);
    SphereCollider& y = Sphere({-0.8f, 0, 0}, 0.3f, false);
    ListenerOf(mine).onEnter = [&](Collider&) { mine.SetEnabled(false); };
    Frame();
    // The sum is checked because the order in which the two units are reported is not promised.
    // The one that gets through is heard by both sides, the other by neither.
    EXPECT_EQ(Enters(mine, x) + Enters(mine, y), 1);
    EXPECT_EQ(Enters(x, mine) + Enters(y, mine), 1);
    mine.SetEnabled(true);
    ListenerOf(mine).onEnter = nullptr;
    journal.entries.clear();
    Frame();
    EXPECT_EQ(Enters(mine, x), 1) << "both enter once it is armed again";
    EXPECT_EQ(Enters(mine, y), 1);
}

TEST_F(ContactsTest, HandlersMayDestroyMoveAndCreateDuringDelivery) {
    SphereCollider& house = Sphere({0, 0, 0}, 1, true);
    std::vector<SphereCollider*> units;
    // Centres run from x = -0.8 to 0.7 in steps of 0.3 with radius 0.2, so all six overlap the
    // house in the first step and their enters are delivered in one round.
    for (int i = 0; i < 6; ++i) units.push_back(&Sphere({0.3f * i - 0.8f, 0, 0}, 0.2f, false));
    SphereCollider* spawned = nullptr;
    ListenerOf(house).onEnter = [&](Collider& other) {
        if (&other == units[0]) GameObject::Destroy(other.GetGameObject());
        if (&other == units[1]) other.GetTransform().SetPosition({10, 0, 0});
        if (&other == units[2]) other.GetGameObject().SetActive(false);
        // The check on spawned keeps this to one new sphere. It is created while events are still
        // being delivered and must enter in a later step.
        if (&other == units[3] && !spawned) spawned = &Sphere({0, 0.5f, 0}, 0.2f, false);
    };
    Frame();
    EXPECT_EQ(Enters(house, *units[5]), 1);
    // These frames deliver the late results: the exit of the unit that was moved away and the
    // enter of the spawned sphere.
    Frame();
    Frame();
    EXPECT_EQ(Exits(house, *units[1]), 1) << "moved out while enabled: exits";
    EXPECT_EQ(Exits(house, *units[2]), 0);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(Enters(house, *spawned), 1);
    for (const Journal::Entry& e : journal.entries)
        EXPECT_FALSE(!e.enter && e.receiver == &house.GetGameObject() && e.other == units[0]);
}

// Paused games register and drop colliders without steps: slots are recycled safely.
TEST_F(ContactsTest, ManyChangesBetweenStepsKeepContactsRight) {
    SphereCollider& zone = Sphere({0, 0, 0}, 1, true);
    Frame();
    std::vector<SphereCollider*> units;
    for (int round = 0; round < 4; ++round) {
        // Destroying only marks the objects; the empty frame below removes them. The pointers are
        // dropped after that, before 300 new spheres are made, which may reuse places the old ones
        // left.
        for (SphereCollider* u : units) GameObject::Destroy(u->GetGameObject());
        world.Step(0.0);  // a frame without a physics step: destroys happen, nothing is tested
        units.clear();
        for (int i = 0; i < 300; ++i) units.push_back(&Sphere({i * 0.01f, 0, 5}, 0.1f, false));
    }
    // Until now the units lay at z = 5, out of reach of the zone, and as solids they can't touch
    // each other. This one alone should meet the zone, giving one contact and two entries.
    units.back()->GetTransform().SetPosition({0, 0, 0});
    journal.entries.clear();
    Frame();
    EXPECT_EQ(world.GetPhysics().Stats().contacts, 1);
    EXPECT_EQ(Enters(zone, *units.back()), 1);
    EXPECT_EQ(journal.entries.size(), 2u);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A collider flung far off the map (an eraser at a long frame once did) must neither stretch
// the grids nor lose its contacts out there.
TEST_F(ContactsTest, CollidersFarOffTheMapKeepTheGridsSmallAndStillMeet) {
    std::vector<SphereCollider*> near;
    // Neighbours are 0.5 apart with radii adding up to 0.8, so they touch. The next but one is 1.0
    // away and must not.
    for (int i = 0; i < 8; ++i) near.push_back(&Sphere({i * 0.5f, 0, 0}, 0.4f, true));
    SphereCollider& farStatic = Sphere({1e10f, 0, 3e9f}, 1, false);
    SphereCollider& farMover = Sphere({0, 0, 0}, 1, true);
    SphereCollider& farther = Sphere({-1e12f, 0, 0}, 1, true);
    for (int frame = 0; frame < 4; ++frame) {
        for (int i = 0; i < 8; ++i)
            near[i]->GetTransform().SetPosition({i * 0.5f, 0, frame * 0.1f});
        // Floats near 1e10 are 1024 apart, so adding 0.1 changes nothing: the mover stays exactly
        // on the far static and should enter once over the four frames.
        farMover.GetTransform().SetPosition({1e10f + frame * 0.1f, 0, 3e9f});
        farther.GetTransform().SetPosition({-1e12f, 0, frame * 1e11f});
        // A grid stretched over such distances could fail to allocate its cells, which would show
        // here as an exception.
        ASSERT_NO_THROW(Frame());
    }
    EXPECT_EQ(Enters(farMover, farStatic), 1);
    EXPECT_EQ(Enters(*near[0], *near[1]), 1);
    EXPECT_EQ(Enters(*near[0], *near[2]), 0);
    EXPECT_EQ(Enters(farther, farMover), 0);
}

}  // namespace
}  // namespace Engine
