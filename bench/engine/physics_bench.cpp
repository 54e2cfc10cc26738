// Trigger cost with many colliders at rest: a move must cost about the same whatever their number.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics2d.h"

using namespace eng;

namespace {
// Counts reports so the work cannot be optimised away.
struct Counter : Component {
    static inline long reports = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++reports; }
    void OnTriggerExit2D(Collider2D*) override { ++reports; }
};

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1; }
};

// Lays out `count` tile-sized triggers on a square grid, 1.5 units apart (neighbours do not touch).
std::vector<GameObject*> LayTiles(int count, bool withCounter) {
    std::vector<GameObject*> tiles;
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("tile");
        go->transform()->SetLocalPosition({(i % side) * 1.5f, (i / side) * 1.5f});
        if (withCounter) go->AddComponent<Counter>();
        go->AddComponent<BoxCollider2D>(Vec2{1.2f, 1.2f}, Vec2{}, true);
        tiles.push_back(go);
    }
    return tiles;
}
} // namespace

// One trigger slides across the field among N resting ones; one Step per move.
static void BM_TriggerMoveAmongResting(benchmark::State& state) {
    Engine engine;
    int n = static_cast<int>(state.range(0));
    LayTiles(n, true);
    GameObject* mover = GameObject::Create("mover");
    mover->AddComponent<BoxCollider2D>(Vec2{1.2f, 1.2f}, Vec2{}, true);
    Physics2D& physics = engine.physics();
    physics.Step();
    float x = 0;
    for (auto _ : state) {
        x = x > 12 ? 0 : x + 0.37f; // crosses tiles and gaps, so pairs begin and end
        mover->transform()->SetLocalPosition({x, 3.1f});
        physics.Step();
    }
    benchmark::DoNotOptimize(Counter::reports);
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
}
BENCHMARK(BM_TriggerMoveAmongResting)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A whole engine frame: 2 000 objects with an Update, 500 of them tile triggers, of which
// range(0) move every frame (0: board at rest, 10: a few tiles flying, 500: every tile moving).
static void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1500; ++i)
        GameObject::Create("prop")->AddComponent<Spinner>();
    std::vector<GameObject*> tiles = LayTiles(500, false);
    for (GameObject* t : tiles)
        t->AddComponent<Spinner>();
    int moving = static_cast<int>(state.range(0));
    engine.Frame(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < moving; ++i) {
            Transform* t = tiles[i]->transform();
            Vec3 p = t->localPosition();
            t->SetLocalPosition({p.x + ((frame & 1) ? 0.2f : -0.2f), p.y});
        }
        engine.Frame(1.0 / 60);
    }
    state.counters["pairs"] = static_cast<double>(engine.physics().pairCount());
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);
