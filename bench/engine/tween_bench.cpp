/*
 * Times single steps of the tween system under three loads: transform moves, float tweens and
 * sequences. Each benchmark builds its load, runs one engine frame untimed, then calls Step
 * directly with 1/60 s, so the rest of an engine frame stays out of the result. The loops are
 * endless, so the load lasts however many iterations the library picks.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"

using namespace eng;

namespace {
constexpr int kTweens = 10000;

// One tween step with 10 000 position tweens on transforms (forever yoyo, so they never run out).
void BM_TweenStep_TransformMoves(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < kTweens; ++i) {
        GameObject* go = GameObject::Create("t");
        DOLocalMove(go->transform(), {float(i), 1, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    engine.StepFrames(1); // past the creation frame
    for (auto _ : state)
        engine.tweens().Step(1.0f / 60, 1.0f / 60);
    // Gives a rate in tweens rather than steps: 100 iterations count as 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenStep_TransformMoves)->Unit(benchmark::kMicrosecond);

// One tween step with 10 000 plain float tweens through getter/setter.
void BM_TweenStep_Floats(benchmark::State& state) {
    Engine engine;
    // Sized once and not grown afterwards: the tweens keep raw pointers to the elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    engine.StepFrames(1);
    for (auto _ : state)
        engine.tweens().Step(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenStep_Floats)->Unit(benchmark::kMicrosecond);

// 1 000 sequences of three transform tweens and a callback each.
void BM_TweenStep_Sequences(benchmark::State& state) {
    Engine engine;
    int calls = 0;
    for (int i = 0; i < kTweens / 10; ++i) {
        Transform* t = GameObject::Create("s")->transform();
        Sequence s = Tweens::NewSequence();
        // The scale goes up from 0 to 0.1 s and back from 0.1 to 0.3 s while the move runs from 0
        // to 0.3 s, so a loop lasts 0.3 s, about 18 steps, with the callback placed at 0.1 s.
        s.Insert(0, DOScale(t, 1.1f, 0.1f)).Insert(0.1f, DOScale(t, 1.0f, 0.2f));
        s.Insert(0, DOLocalMove(t, {1, 0, 0}, 0.3f)).InsertCallback(0.1f, [&calls] { ++calls; });
        s.SetLoops(-1);
    }
    engine.StepFrames(1);
    for (auto _ : state)
        engine.tweens().Step(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TweenStep_Sequences)->Unit(benchmark::kMicrosecond);
} // namespace
