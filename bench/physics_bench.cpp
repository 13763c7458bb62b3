#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

// A shot down a gallery of 100 boxes, every one of them in the bullet's path:
// the worst case of a glass-piercing shot.
void BM_RaycastAllThroughHundredColliders(benchmark::State& state) {
    engine::Runtime runtime;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* object = engine::GameObject::Create("box");
        object->GetTransform().SetPosition({0.0f, 0.0f, 2.0f + 2.0f * static_cast<float>(i)});
        object->AddComponent<engine::BoxCollider>();
    }
    runtime.Tick(0.0);
    const engine::Vector3 origin{0.1f, 0.2f, 0.0f};
    const engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    for (auto _ : state) {
        auto hits = engine::Physics::RaycastAll(origin, forward, 1000.0f);
        benchmark::DoNotOptimize(hits);
    }
    // Shows the ray really went through every box.
    state.counters["hits"] = static_cast<double>(engine::Physics::RaycastAll(origin, forward, 1000.0f).size());
}
BENCHMARK(BM_RaycastAllThroughHundredColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
