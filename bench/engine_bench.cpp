// One engine frame under the load of a busy level: 1,000 active objects with
// a behaviour, 1,000 delayed calls waiting to fire and 1,000 routines waiting
// on timers. Goal: at most 50 µs a frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

class Spinner : public engine::Component {
public:
    Spinner() { BindMethod("Fire", &Spinner::Fire); }
    void Fire() { ++fired; }
    engine::Routine Wait() {
        for (;;) {
            co_await engine::WaitForSeconds{3600.0f};
        }
    }
    int fired = 0;
    float angle = 0.0f;

protected:
    void Update() override { angle += engine::Time::DeltaTime(); }
};

void EngineFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* spinner = engine::GameObject::Create("object")->AddComponent<Spinner>();
        spinner->Invoke("Fire", 3600.0f);
        spinner->StartCoroutine(spinner->Wait());
    }
    runtime.Tick(0.0);
    for (auto _ : state) {
        runtime.Tick(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
