// Trigger contacts of walking units: the engine's physics step against Box2D 2.4 on the same
// scene, in the same run. Prints a table; the ratio is Box2D's time over ours.
//
// Scene (2D in Box2D, the y = 0 plane in the engine): N trigger spheres of radius 0.25 moving
// at speed 5 and bouncing inside a 20 x 35 map, 30 static boxes (solid, turned about the up
// axis) and 10 static detection spheres of radius 2.5 (triggers). Statics never overlap each
// other. Every run uses the same seeds.
//
// Box2D 2.4 only makes contacts where one body is dynamic, and reports sensor contacts
// (sensor-sensor included) through BeginContact/EndContact. So the moving spheres are sensor
// circles on dynamic bodies (no gravity, no sleep, velocity set before each step), the boxes
// solid fixtures on static bodies with their skin radius set to 0, the detection spheres
// sensors on static bodies. Both engines then count the same pairs: moving-moving,
// moving-box and moving-detection. Box2D reports a step's contacts for the positions its
// previous step integrated to, so its step k is compared with our step k on the same positions.

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/util/Random.h"

// Counts heap allocations, to show the steady state has none.
namespace {
long long allocations = 0;
}
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kWidth = 20.0f, kDepth = 35.0f;
constexpr float kRadius = 0.25f, kSpeed = 5.0f, kDetectRadius = 2.5f;
constexpr float kDt = 0.02f;
constexpr int kBoxes = 30, kDetectors = 10;

struct StaticBox {
    float x, z, hw, hd, angle;  // angle about the up axis, radians
};
struct Detector {
    float x, z;
};

struct Scene {
    std::vector<StaticBox> boxes;
    std::vector<Detector> detectors;
};

Scene MakeScene() {
    Engine::Random rng(7);
    Scene scene;
    std::vector<float> cx, cz, cr;
    auto fits = [&](float x, float z, float r) {
        for (std::size_t i = 0; i < cx.size(); ++i) {
            float dx = x - cx[i], dz = z - cz[i], rr = r + cr[i] + 0.05f;
            if (dx * dx + dz * dz < rr * rr) return false;
        }
        return true;
    };
    while (static_cast<int>(scene.detectors.size()) < kDetectors) {
        float x = rng.Range(kDetectRadius, kWidth - kDetectRadius);
        float z = rng.Range(kDetectRadius, kDepth - kDetectRadius);
        if (!fits(x, z, kDetectRadius)) continue;
        scene.detectors.push_back({x, z});
        cx.push_back(x), cz.push_back(z), cr.push_back(kDetectRadius);
    }
    while (static_cast<int>(scene.boxes.size()) < kBoxes) {
        StaticBox b{rng.Range(1.0f, kWidth - 1.0f), rng.Range(1.0f, kDepth - 1.0f),
                    rng.Range(0.3f, 1.0f), rng.Range(0.3f, 1.0f), rng.Range(0.0f, 3.14159f)};
        float r = std::sqrt(b.hw * b.hw + b.hd * b.hd);
        if (!fits(b.x, b.z, r)) continue;
        scene.boxes.push_back(b);
        cx.push_back(b.x), cz.push_back(b.z), cr.push_back(r);
    }
    return scene;
}

// The walkers, moved the same way for both engines: straight lines, bouncing off the edges.
struct Walkers {
    std::vector<float> x, z, vx, vz;

    explicit Walkers(int n) {
        Engine::Random rng(1234 + static_cast<uint64_t>(n));
        for (int i = 0; i < n; ++i) {
            x.push_back(rng.Range(kRadius, kWidth - kRadius));
            z.push_back(rng.Range(kRadius, kDepth - kRadius));
            float a = rng.Range(0.0f, 6.2831853f);
            vx.push_back(kSpeed * std::cos(a));
            vz.push_back(kSpeed * std::sin(a));
        }
    }
    // Chooses the velocity for the next step (turning at an edge), then moves.
    void ChooseVelocities() {
        for (std::size_t i = 0; i < x.size(); ++i) {
            float nx = x[i] + kDt * vx[i], nz = z[i] + kDt * vz[i];
            if (nx < kRadius || nx > kWidth - kRadius) vx[i] = -vx[i];
            if (nz < kRadius || nz > kDepth - kRadius) vz[i] = -vz[i];
        }
    }
    void Move() {
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = x[i] + kDt * vx[i];
            z[i] = z[i] + kDt * vz[i];
        }
    }
};

// One contact event: step, the two collider ids (walkers 0..N-1, boxes, then detectors).
struct Event {
    int step, a, b;
    bool enter;
    bool operator<(const Event& o) const {
        if (step != o.step) return step < o.step;
        if (a != o.a) return a < o.a;
        if (b != o.b) return b < o.b;
        return enter < o.enter;
    }
    bool operator==(const Event& o) const {
        return step == o.step && a == o.a && b == o.b && enter == o.enter;
    }
};

// The median step: other work on the machine shows up as outliers, not as a shift.
double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Result {
    double microsPerStep = 0.0;
    long long enters = 0, exits = 0, contactSum = 0;
    long long allocations = 0;  // during the timed steps
    std::vector<Event> events;  // every step, warm-up included, sorted
};

int BoxId(int n, int i) {
    return n + i;
}
int DetectorId(int n, int i) {
    return n + kBoxes + i;
}

// What reaches a walker, noted cheaply (the other side is resolved after the run), so
// deliveries do real work.
struct RawEvent {
    int step, self;
    const Engine::Collider* other;
    bool enter;
};
int currentStep = 0;
std::vector<RawEvent>* rawEvents = nullptr;

class Counter : public Engine::Component {
public:
    explicit Counter(int id) : id_(id) {}
    void OnTriggerEnter(Engine::Collider& other) override {
        rawEvents->push_back({currentStep, id_, &other, true});
    }
    void OnTriggerExit(Engine::Collider& other) override {
        rawEvents->push_back({currentStep, id_, &other, false});
    }

private:
    int id_;
};

// The scene in our engine. Step() runs one physics step on the walkers' current positions.
class OurRun {
public:
    OurRun(const Scene& scene, int n, int warmup) : n_(n), warmup_(warmup), walkers_(n) {
        raw_.reserve(static_cast<std::size_t>(n) * 1000);
        for (std::size_t i = 0; i < scene.boxes.size(); ++i) {
            const StaticBox& b = scene.boxes[i];
            auto& go = world_.CreateGameObject("box");
            go.GetTransform().SetLocalPosition({b.x, 0.0f, b.z});
            go.GetTransform().SetLocalRotation(
                glm::angleAxis(b.angle, glm::vec3(0.0f, 1.0f, 0.0f)));
            auto& c = go.AddComponent<Engine::BoxCollider>();
            c.SetSize({2.0f * b.hw, 1.0f, 2.0f * b.hd});
            ids_[&c] = BoxId(n, static_cast<int>(i));
        }
        for (std::size_t i = 0; i < scene.detectors.size(); ++i) {
            const Detector& d = scene.detectors[i];
            auto& go = world_.CreateGameObject("detector");
            go.GetTransform().SetLocalPosition({d.x, 0.0f, d.z});
            auto& c = go.AddComponent<Engine::SphereCollider>();
            c.SetRadius(kDetectRadius);
            c.SetTrigger(true);
            ids_[&c] = DetectorId(n, static_cast<int>(i));
        }
        for (int i = 0; i < n; ++i) {
            auto& go = world_.CreateGameObject("walker");
            auto& c = go.AddComponent<Engine::SphereCollider>();
            c.SetRadius(kRadius);
            c.SetTrigger(true);
            go.AddComponent<Counter>(i);
            transforms_.push_back(&go.GetTransform());
            ids_[&c] = i;
        }
    }

    void Step(int step) {
        rawEvents = &raw_;
        currentStep = step;
        for (int i = 0; i < n_; ++i)
            transforms_[i]->SetLocalPosition({walkers_.x[i], 0.0f, walkers_.z[i]});
        Engine::Physics& physics = world_.GetPhysics();
        long long allocated = allocations;
        auto t0 = Clock::now();
        physics.Step(kDt);
        auto t1 = Clock::now();
        if (step >= warmup_) {
            result_.allocations += allocations - allocated;
            times_.push_back(std::chrono::duration<double>(t1 - t0).count());
            const Engine::PhysicsStats& s = physics.Stats();
            result_.enters += s.enters;
            result_.exits += s.exits;
            result_.contactSum += s.contacts;
        }
        walkers_.ChooseVelocities();
        walkers_.Move();
        rawEvents = nullptr;
    }

    Result Finish() {
        result_.microsPerStep = Median(times_) * 1e6;
        for (const RawEvent& e : raw_) {
            int other = ids_.at(e.other);
            if (other < n_ && other < e.self) continue;  // the other walker noted it too
            result_.events.push_back(
                {e.step, std::min(e.self, other), std::max(e.self, other), e.enter});
        }
        std::sort(result_.events.begin(), result_.events.end());
        return std::move(result_);
    }

private:
    int n_, warmup_;
    Engine::World world_;
    Walkers walkers_;
    std::vector<Engine::Transform*> transforms_;
    std::unordered_map<const Engine::Collider*, int> ids_;
    std::vector<RawEvent> raw_;
    std::vector<double> times_;
    Result result_;
};

class Box2DCounter : public b2ContactListener {
public:
    int step = 0;
    std::vector<Event> events;
    void BeginContact(b2Contact* c) override { Note(c, true); }
    void EndContact(b2Contact* c) override { Note(c, false); }

private:
    void Note(b2Contact* c, bool enter) {
        int a = static_cast<int>(c->GetFixtureA()->GetUserData().pointer);
        int b = static_cast<int>(c->GetFixtureB()->GetUserData().pointer);
        events.push_back({step, std::min(a, b), std::max(a, b), enter});
    }
};

// The same scene in Box2D.
class Box2DRun {
public:
    Box2DRun(const Scene& scene, int n, int warmup)
        : n_(n), warmup_(warmup), world_(b2Vec2(0.0f, 0.0f)), walkers_(n) {
        world_.SetAllowSleeping(false);
        world_.SetContinuousPhysics(false);  // sensors only: nothing to sweep
        counter_.events.reserve(static_cast<std::size_t>(n) * 1000);
        world_.SetContactListener(&counter_);
        for (std::size_t i = 0; i < scene.boxes.size(); ++i) {
            const StaticBox& b = scene.boxes[i];
            b2BodyDef bd;
            bd.type = b2_staticBody;
            bd.position.Set(b.x, b.z);
            bd.angle = -b.angle;  // our turn about +y is clockwise in the x-z plane
            b2Body* body = world_.CreateBody(&bd);
            b2PolygonShape box;
            box.SetAsBox(b.hw, b.hd);
            box.m_radius = 0.0f;
            b2FixtureDef fd;
            fd.shape = &box;
            fd.userData.pointer = static_cast<uintptr_t>(BoxId(n, static_cast<int>(i)));
            body->CreateFixture(&fd);
        }
        for (std::size_t i = 0; i < scene.detectors.size(); ++i) {
            const Detector& d = scene.detectors[i];
            b2BodyDef bd;
            bd.type = b2_staticBody;
            bd.position.Set(d.x, d.z);
            b2Body* body = world_.CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = kDetectRadius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.isSensor = true;
            fd.userData.pointer = static_cast<uintptr_t>(DetectorId(n, static_cast<int>(i)));
            body->CreateFixture(&fd);
        }
        for (int i = 0; i < n; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(walkers_.x[i], walkers_.z[i]);
            bd.fixedRotation = true;
            bd.allowSleep = false;
            b2Body* body = world_.CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.isSensor = true;
            fd.density = 1.0f;
            fd.userData.pointer = static_cast<uintptr_t>(i);
            body->CreateFixture(&fd);
            bodies_.push_back(body);
        }
    }

    void Step(int step) {
        counter_.step = step;
        walkers_.ChooseVelocities();
        for (int i = 0; i < n_; ++i)
            bodies_[i]->SetLinearVelocity(b2Vec2(walkers_.vx[i], walkers_.vz[i]));
        std::size_t before = counter_.events.size();
        auto t0 = Clock::now();
        world_.Step(kDt, 8, 3);
        auto t1 = Clock::now();
        walkers_.Move();
        if (step >= warmup_) {
            times_.push_back(std::chrono::duration<double>(t1 - t0).count());
            for (std::size_t k = before; k < counter_.events.size(); ++k)
                (counter_.events[k].enter ? result_.enters : result_.exits) += 1;
        }
    }

    Result Finish() {
        result_.microsPerStep = Median(times_) * 1e6;
        result_.events = std::move(counter_.events);
        std::sort(result_.events.begin(), result_.events.end());
        return std::move(result_);
    }

private:
    int n_, warmup_;
    b2World world_;
    Box2DCounter counter_;
    Walkers walkers_;
    std::vector<b2Body*> bodies_;
    std::vector<double> times_;
    Result result_;
};

// Both engines on the same scene, stepped in alternating blocks so that both see the same
// machine (other load, clock changes) while each keeps its caches warm within a block.
std::pair<Result, Result> RunBoth(const Scene& scene, int n, int warmup, int steps,
                                  bool oursOnly = false) {
    OurRun ours(scene, n, warmup);
    std::unique_ptr<Box2DRun> box;
    if (!oursOnly) box = std::make_unique<Box2DRun>(scene, n, warmup);
    constexpr int kBlock = 25;
    for (int step = 0; step < warmup + steps; step += kBlock) {
        int end = std::min(step + kBlock, warmup + steps);
        for (int k = step; k < end; ++k) ours.Step(k);
        if (box)
            for (int k = step; k < end; ++k) box->Step(k);
    }
    Result b = box ? box->Finish() : Result{};
    return {ours.Finish(), std::move(b)};
}

// Signed gap between the two shapes of an event at the positions of its step (double
// precision): how far from touching the disagreement was.
double Gap(const Scene& scene, int n, const Event& e) {
    Walkers w(n);
    for (int s = 0; s < e.step; ++s) {
        w.ChooseVelocities();
        w.Move();
    }
    double ax = w.x[e.a], az = w.z[e.a];
    if (e.b < n) return std::hypot(ax - w.x[e.b], az - w.z[e.b]) - 2.0 * kRadius;
    if (e.b >= n + kBoxes) {
        const Detector& d = scene.detectors[e.b - n - kBoxes];
        return std::hypot(ax - d.x, az - d.z) - kRadius - kDetectRadius;
    }
    const StaticBox& b = scene.boxes[e.b - n];
    double c = std::cos(b.angle), s = std::sin(b.angle);
    // Our turn about +y maps local x to (cos, -sin) and local z to (sin, cos) in x-z.
    double lx = (ax - b.x) * c - (az - b.z) * s, lz = (ax - b.x) * s + (az - b.z) * c;
    double qx = std::max(0.0, std::abs(lx) - b.hw), qz = std::max(0.0, std::abs(lz) - b.hd);
    return std::hypot(qx, qz) - kRadius;
}

}  // namespace

int main(int argc, char** argv) {
    int steps = argc > 1 ? std::atoi(argv[1]) : 500;
    if (steps < 10) steps = 10;
    const int warmup = 50;
    Scene scene = MakeScene();
    // "bench STEPS N ours" runs our side alone, for profiling; "bench STEPS N box2d" runs both
    // and reports Box2D's.
    if (argc > 3) {
        int n = std::atoi(argv[2]);
        bool ours = argv[3][0] == 'o';
        auto both = RunBoth(scene, n, warmup, steps, ours);
        Result r = ours ? std::move(both.first) : std::move(both.second);
        std::printf("%s N=%d: %.1f us/step, %lld enters, %lld exits, %lld allocations\n",
                    ours ? "ours" : "Box2D", n, r.microsPerStep, r.enters, r.exits, r.allocations);
        return 0;
    }
    std::printf(
        "Trigger contacts: N moving trigger spheres (r %.2f, speed %.0f) on a %.0f x %.0f map,\n"
        "%d static boxes, %d static trigger spheres (r %.1f); %d steps of %.2f s after %d "
        "warm-up.\n"
        "Box2D 2.4: moving spheres are sensor circles on dynamic bodies, detection spheres\n"
        "sensors on static bodies, boxes solid static fixtures (skin radius 0).\n\n",
        kRadius, kSpeed, kWidth, kDepth, kBoxes, kDetectors, kDetectRadius, steps, kDt, warmup);
    std::printf("%6s %10s %10s %7s %9s %9s %9s %10s  %s\n", "N", "ours us", "Box2D us", "ratio",
                "enters", "exits", "contacts", "ns/contact", "events against Box2D's");
    std::printf("%6s %10s %10s %7s %9s %9s %9s %10s\n", "", "median", "median", "", "per step",
                "per step", "held", "");
    double us1000 = 0.0, contacts1000 = 0.0;
    bool allAgree = true;
    long long allocated = 0;
    for (int n : {100, 1000, 5000}) {
        auto [ours, box] = RunBoth(scene, n, warmup, steps);
        std::vector<Event> onlyOurs, onlyBox;
        std::set_difference(ours.events.begin(), ours.events.end(), box.events.begin(),
                            box.events.end(), std::back_inserter(onlyOurs));
        std::set_difference(box.events.begin(), box.events.end(), ours.events.begin(),
                            ours.events.end(), std::back_inserter(onlyBox));
        // A disagreement shows at the step where one engine sees a graze and the other not,
        // and then as the same event one step apart: judge each pair by its closest step.
        std::map<std::pair<int, int>, double> closest;
        for (const auto* list : {&onlyOurs, &onlyBox})
            for (const Event& e : *list) {
                double gap = std::abs(Gap(scene, n, e));
                auto [it, fresh] = closest.try_emplace({e.a, e.b}, gap);
                if (!fresh) it->second = std::min(it->second, gap);
                if (std::getenv("PHYSICS_BENCH_DETAIL"))
                    std::printf("  %s: step %d, %d-%d %s, gap %.3g\n",
                                list == &onlyOurs ? "ours only" : "Box2D only", e.step, e.a, e.b,
                                e.enter ? "enter" : "exit", gap);
            }
        double worst = 0.0;
        for (const auto& [pair, gap] : closest) worst = std::max(worst, gap);
        char verdict[128];
        if (onlyOurs.empty() && onlyBox.empty())
            std::snprintf(verdict, sizeof verdict, "identical (%zu events)", ours.events.size());
        else
            std::snprintf(verdict, sizeof verdict,
                          "%zu of %zu events differ, on %zu grazing pairs (gap <= %.1e)",
                          onlyOurs.size() + onlyBox.size(), ours.events.size(), closest.size(),
                          worst);
        // Disagreement is allowed only where the shapes graze: Box2D counts sensors as
        // touching within 10 float epsilons of each other.
        allAgree = allAgree && worst < 2e-6;
        double contacts = static_cast<double>(ours.contactSum) / steps;
        std::printf("%6d %10.1f %10.1f %6.1fx %9.1f %9.1f %9.0f %10.1f  %s\n", n,
                    ours.microsPerStep, box.microsPerStep, box.microsPerStep / ours.microsPerStep,
                    static_cast<double>(ours.enters) / steps,
                    static_cast<double>(ours.exits) / steps, contacts,
                    ours.microsPerStep * 1000.0 / std::max(contacts, 1.0), verdict);
        std::fflush(stdout);
        allocated += ours.allocations;
        if (n == 1000) {
            us1000 = ours.microsPerStep;
            contacts1000 = contacts;
        }
        if (n == 5000 && us1000 > 0.0)
            std::printf("\nN 1000 -> 5000: contacts x%.1f, our step time x%.1f (aim: within x12)\n",
                        contacts / contacts1000, ours.microsPerStep / us1000);
    }
    std::printf("Heap allocations during our %d timed steps of the three runs: %lld\n", 3 * steps,
                allocated);
    std::printf(
        "\nTimes are each engine's median step; the two run in alternating blocks of 25 steps\n"
        "(moving the walkers and setting Box2D's velocities are outside the timing);\n"
        "ratio = Box2D time / ours.\n"
        "Events are compared pair by pair and step by step,\n"
        "warm-up included. Box2D takes sensors as touching up to 1.2e-6 apart, so a pair\n"
        "that grazes within that gap begins (or ends) one step apart in the two engines;\n"
        "the gap shown is the largest such graze (double precision, at that step).\n");
    return allAgree ? 0 : 1;
}
