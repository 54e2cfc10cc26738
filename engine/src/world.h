#pragma once
// Internal: the registry of every live object and component, the lifecycle driver and the
// deferred-destroy queue.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"

namespace eng {

class World {
public:
    static constexpr int kPersistentScene = 1;

    GameObject* CreateObject(const std::string& name, Transform* parent);
    void OnAttached(Component* c);

    // Lifecycle.
    void Activate(Component* c);   // Awake (first time) and OnEnable, or queued while constructing
    void Deactivate(Component* c); // OnDisable and stop its routines
    void PropagateActive(GameObject* go, bool nowActive);
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // Frame steps.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed(); // processes the destroy queue until it is empty
    // Nothing for the frame steps above to do now: no component to start, every component with
    // Update / LateUpdate idle or asleep, nothing to destroy.
    bool FrameIsIdle() const;
    // Unscaled seconds until the frame steps above have something to do (Component::SecondsUntilDue,
    // a delayed destroy); 0 when they have now.
    double SecondsUntilDue() const;

    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);
    void QueueDestroyDelayed(GameObject* go, double atGameTime);
    void MakePersistent(GameObject* go);
    void DestroyScene(int sceneId); // every root of the scene, now
    void DestroyAll();

    // Roots in creation order; a root's sceneId says where it lives.
    const std::vector<GameObject*>& roots() const { return roots_; }
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    GameObject* Find(const std::string& nameOrPath) const;
    std::size_t objectCount() const { return objects_.size(); }

    int activeScene = 2;
    // Counts objects and components marked destroyed; a check of owners that passed at one count
    // still holds while it stays (tweens look again only after it moves).
    std::uint64_t destroyMarks() const { return destroyMarks_; }

private:
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
    void CompactComponents();
    // Calls hook on every started, active and enabled component of `list` that existed when the call
    // began; then drops from the list those whose hook turned out to be the empty default.
    // Components that asked to sleep until a finger is down move from `list` to `sleepers` (when given).
    void RunEachStarted(std::vector<Component*>& list, void (Component::*hook)(), bool Component::*lacksHook,
                        std::vector<Component*>* sleepers);
    void WakePointerSleepers();
    static bool BySerial(const Component* a, const Component* b);

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    // The components that may have Update / LateUpdate, in creation order: each joins when it starts and
    // leaves after its first call reaches the empty default, so a frame walks only those with work.
    // Destroyed ones are removed by CompactComponents.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pointerSleepers_;            // off updaters_ until a finger is down, attach order
    std::vector<std::shared_ptr<GameObject>> graveyard_; // destroyed this flush, freed at its end
    std::vector<std::shared_ptr<Component>> componentGraveyard_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startWalk_; // RunStart's list of this frame (kept for its capacity)
    std::vector<Component*> joining_;   // started by it, on their way into the update lists
    std::vector<Component*> pendingAwake_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<std::weak_ptr<Component>> destroyComponentQueue_;
    struct Delayed {
        double at;
        std::weak_ptr<GameObject> object;
    };
    std::vector<Delayed> delayed_;
    int constructionDepth_ = 0;
    std::uint64_t destroyMarks_ = 0;
    std::uint64_t nextSerial_ = 0; // gives each attached component its place in the update lists
    bool needsCompaction_ = false;
    // What RunEachStarted walks: the live list (`walkedLive_`), or a copy of it taken when a destroy
    // flush inside a hook compacts the list (so the walk sees exactly the components of its start).
    const std::vector<Component*>* walked_ = nullptr;
    const std::vector<Component*>* walkedLive_ = nullptr;
    std::vector<Component*> walkedCopy_;
};

} // namespace eng
