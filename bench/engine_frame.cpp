// One engine frame with 200 objects, 50 running routines and 50 tweens.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/time/Ease.h"

namespace {

using platform::Engine;
using platform::Routine;
using platform::WaitForSeconds;

// A component that does a little work each frame and keeps a routine waiting.
class Busy : public platform::Component {
  public:
    void Update() override {
        transform().SetLocalPosition(transform().localPosition() + platform::Vec3{0, 1e-4f, 0});
    }

    Routine Pulse() {
        for (;;) {
            co_await WaitForSeconds(0.05f);
            ++pulses;
        }
    }

    int pulses = 0;
};

void EngineFrame(benchmark::State& state) {
    Engine engine{platform::Services{}};
    engine.RegisterScene("Bench", [](Engine& e) {
        for (int i = 0; i < 200; ++i) e.CreateObject("o" + std::to_string(i)).AddComponent<Busy>();
    });
    engine.Boot("Bench");
    platform::Scene& scene = *engine.activeScene();
    for (int i = 0; i < 50; ++i) {
        Busy* busy = scene.root(i).GetComponent<Busy>();
        busy->StartCoroutine(busy->Pulse());
    }
    // Long enough to stay running for the whole measurement.
    for (int i = 50; i < 100; ++i) {
        engine.tweener()
            .Scale(scene.root(i).transform(), {2, 2, 2}, 1.0e9f)
            .SetEase(platform::Ease::OutBack);
    }
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    state.counters["tweens"] = static_cast<double>(engine.tweener().activeCount());
    state.counters["routines"] = static_cast<double>(engine.scheduler().routineCount());
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
