/*
 * Finds the engine state for the calling thread: the current context if one is set, otherwise the
 * standby, made on first need. A new engine takes the standby over and then makes it current.
 */
#include "engine_context.h"

#include <atomic>
#include <cstdlib>

namespace eng {
namespace {
// Plain pointers, constant-initialised: the hot path is one thread-local load.
thread_local EngineContext* t_current = nullptr;
thread_local EngineContext* t_standby = nullptr;
// Owns the standby context until an engine takes it; freed when the thread ends.
thread_local std::unique_ptr<EngineContext> t_standbyOwner;

std::atomic<unsigned> g_screenVersion{0};
std::atomic<unsigned> g_spriteVersion{0};

EngineContext& MakeStandby() {
    t_standbyOwner = std::make_unique<EngineContext>();
    t_standby = t_standbyOwner.get();
    return *t_standby;
}
} // namespace

ScreenState::ScreenState() : version(NextScreenVersion()) {}

AssetState::AssetState() {
    if (const char* env = std::getenv("TILETRIO_ASSETS"); env && *env) roots.push_back(env);
    roots.push_back(TT_ASSET_DIR);
    roots.push_back(TT_GENERATED_ASSET_DIR);
}

EngineContext& Context() {
    if (EngineContext* c = t_current) return *c;
    if (EngineContext* s = t_standby) return *s;
    return MakeStandby();
}

std::unique_ptr<EngineContext> TakeStandbyContext() {
    if (!t_standby) MakeStandby();
    // Cleared so that Context() cannot reach a context the thread no longer owns; the next need
    // makes a fresh standby.
    t_standby = nullptr;
    return std::move(t_standbyOwner);
}

void SetCurrentContext(EngineContext* context) {
    t_current = context;
}

unsigned NextScreenVersion() {
    // fetch_add returns the old value, so the first number is 1. Relaxed order is enough, since
    // only uniqueness matters.
    return g_screenVersion.fetch_add(1, std::memory_order_relaxed) + 1;
}

unsigned NextSpriteVersion() {
    return g_spriteVersion.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace eng
