// Frame-loop overhead: one frame of 10,000 active components, each changing a value, and 10,000
// per-frame watches of those values, against a plain loop doing the same work on the same values.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"

namespace {

constexpr int kCount = 10000;

class Ticker : public Engine::Component {
public:
    int value = 0;

protected:
    void Update() override { ++value; }
};

void BM_WorldFrame(benchmark::State& state) {
    Engine::World world;
    std::vector<Engine::Disposable> watches;
    watches.reserve(kCount);
    long sink = 0;
    auto& parent = world.CreateGameObject("tickers");
    for (int i = 0; i < kCount; ++i) {
        auto& t = world.CreateGameObject("t", &parent).AddComponent<Ticker>();
        watches.push_back(Engine::ObserveEveryValueChanged(
            world.Watches(), [&t] { return t.value; }, [&sink](int v) { sink += v; }));
    }
    world.Step(1.0 / 60);  // starts everything
    for (auto _ : state) world.Step(1.0 / 60);
    benchmark::DoNotOptimize(sink);
}

// The same values, updated and compared in plain loops.
void BM_PlainLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<int>> values;  // scattered like components
    for (int i = 0; i < kCount; ++i) values.push_back(std::make_unique<int>(0));
    std::vector<int> last(kCount, 0);
    long sink = 0;
    for (auto _ : state) {
        for (auto& v : values) {
            ++*v;
            benchmark::ClobberMemory();
        }
        for (int i = 0; i < kCount; ++i) {
            int v = *values[static_cast<std::size_t>(i)];
            if (v != last[static_cast<std::size_t>(i)]) {
                last[static_cast<std::size_t>(i)] = v;
                sink += v;
            }
        }
        benchmark::DoNotOptimize(sink);
    }
}

}  // namespace

BENCHMARK(BM_WorldFrame);
BENCHMARK(BM_PlainLoop);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.AddRatio("frame loop / plain loop (10,000 components + 10,000 watches)",
                      "BM_WorldFrame", "BM_PlainLoop");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
