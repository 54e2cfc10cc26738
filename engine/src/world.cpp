/*
 * Owns the game objects and takes their components through construction, enabling, first start,
 * per-frame updates and destruction. Components attached during construction wait for Awake until
 * the outermost construction ends, are then queued for Start, and join the update lists only once
 * started. Those lists stay sorted by attach serial, which the merges depend on. Destruction is
 * queued and carried out by FlushDestroyed, which parks dead objects and components until the end
 * of the flush.
 */
#include "world.h"

#include <algorithm>
#include <iterator>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "routine_scheduler.h"

namespace eng {
// Serials are handed out by a rising counter, so two components do not tie and the order is that
// of attachment.
bool World::BySerial(const Component* a, const Component* b) {
    return a->serial_ < b->serial_;
}

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
    std::shared_ptr<GameObject> go(new GameObject(name));
    // The object remembers its index so that DestroyNow can remove it without searching the list.
    go->slot_ = objects_.size();
    objects_.push_back(go);
    GameObject* raw = go.get();
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
    } else {
        // Roots are stamped with the active scene here, and it is the root's stamp that
        // DestroyScene and Find compare.
        raw->sceneId_ = activeScene;
        roots_.push_back(raw);
    }
    raw->RefreshActiveInHierarchy();
    return raw;
}

void World::OnAttached(Component* c) {
    c->serial_ = ++nextSerial_; // its place in the update lists, which it joins once started
    // On a hidden object nothing happens yet; PropagateActive activates the component when the
    // object is shown.
    if (c->owner_->activeInHierarchy()) Activate(c);
}

// May be called repeatedly. The flags let Awake run once in a component's life and OnEnable once
// per stretch of being enabled.
void World::Activate(Component* c) {
    if (c->destroyed_) return;
    // Awake is put off while objects are still being built, so it does not run on a half-built
    // one. awakeQueued_ keeps a component from being listed twice.
    if (constructing()) {
        if (!c->awakeQueued_) {
            c->awakeQueued_ = true;
            pendingAwake_.push_back(c);
        }
        return;
    }
    if (!c->awoken_) {
        // Set before the call, so an Activate triggered from inside Awake does not run Awake
        // again.
        c->awoken_ = true;
        c->Awake();
    }
    GameObject* go = c->owner_;
    // Checked after Awake because Awake itself may have disabled or destroyed the component or
    // hidden its object.
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && go->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
        // A component that has already started is not queued again when it is re-enabled.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStart_.push_back(c);
        }
    }
}

// Routines are stopped even when OnEnable never ran, whereas OnDisable is called only to match an
// earlier OnEnable.
void World::Deactivate(Component* c) {
    Engine::Get().routines().StopAllOwnedBy(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void World::PropagateActive(GameObject* go, bool nowActive) {
    // Copies: handlers may add components or children.
    auto comps = go->components_;
    for (auto& c : comps) {
        if (nowActive)
            Activate(c.get());
        else
            Deactivate(c.get());
    }
    auto children = go->transform_.children_;
    // A child that is switched off itself is skipped with all below it, since it stays inactive
    // whatever its parent does.
    for (Transform* child : children)
        if (child->owner_->activeSelf_) PropagateActive(child->owner_, nowActive);
}

void World::EndConstruction() {
    // Constructions can nest, and just the outermost one runs the queue: at depth 2 the inner end
    // lowers the count to 1 and returns.
    if (--constructionDepth_ > 0) return;
    // Awake/OnEnable in the order the components were added; new ones may queue more.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        // Read by index each time, because an Awake that queues more components can reallocate the
        // list.
        Component* c = pendingAwake_[i];
        c->awakeQueued_ = false;
        if (!c->destroyed_ && c->owner_->activeInHierarchy()) Activate(c);
    }
    pendingAwake_.clear();
}

void World::RunStart() {
    if (pendingStart_.empty()) return;
    // Swapped with a kept list, not moved out: a fresh list each frame cost an allocation per frame.
    std::vector<Component*>& pending = startWalk_;
    // After the swap, components queued by a running Start go into pendingStart_ and wait for the
    // next call.
    pending.swap(pendingStart_);
    pendingStart_.clear();
    for (Component* c : pending) {
        if (c->destroyed_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            // Hidden before its first frame (a popup built and closed): its next OnEnable queues it
            // again (Activate), so it does not wait here to be looked at every frame.
            c->startQueued_ = false;
            continue;
        }
        c->startQueued_ = false;
        c->started_ = true;
        c->Start();
        // Start may have destroyed its own component, which then must not enter the update lists.
        if (!c->destroyed_) joining_.push_back(c);
    }
    pending.clear();
    // Only started components are walked: the hidden parts of a scene (popups never opened, hundreds
    // of components) cost the frames nothing. Each joins in its attach order.
    std::sort(joining_.begin(), joining_.end(), BySerial);
    for (std::vector<Component*>* list : {&updaters_, &lateUpdaters_}) {
        const std::size_t before = list->size();
        list->insert(list->end(), joining_.begin(), joining_.end());
        // Both parts are already sorted, so one merge keeps the whole in order: serials 1, 4, 9
        // joined by 3, 7 become 1, 3, 4, 7, 9.
        std::inplace_merge(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(before), list->end(),
                           BySerial);
    }
    joining_.clear();
}

// Calls the hook on each started, active component, then removes from the list those flagged as
// lacking it and, if a sleeper list is given, moves the sleeping ones there.
void World::RunEachStarted(std::vector<Component*>& list, void (Component::*hook)(),
                           bool Component::*lacksHook, std::vector<Component*>* sleepers) {
    // No copy of the list per frame: components added by a hook are appended past the end of this
    // walk, and a compaction during it hands the walk a copy first.
    const std::size_t count = list.size();
    // walkedLive_ names the list being walked and walked_ the one actually read. They differ once
    // a compaction has switched the walk to a copy, which is why the loop goes through walked_ on
    // each step.
    walked_ = walkedLive_ = &list;
    bool leaving = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = (*walked_)[i];
        if (c && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) {
            (c->*hook)();
            // The flags are read after the call, so a hook that sets one takes effect in this same
            // pass.
            leaving |= c->*lacksHook || (sleepers && c->sleepsUntilPointer_);
        }
    }
    walked_ = walkedLive_ = nullptr;
    walkedCopy_.clear();
    if (!leaving) return;
    // Marks where the old sleepers end, which is the seam for the merge below.
    const std::size_t asleep = sleepers ? sleepers->size() : 0;
    std::size_t kept = 0;
    for (Component* c : list) {
        // Kept entries slide forward in their old order, so the list stays sorted without another
        // sort.
        if (c->*lacksHook || c->destroyed_) continue;
        if (sleepers && c->sleepsUntilPointer_) {
            sleepers->push_back(c);
            continue;
        }
        list[kept++] = c;
    }
    list.resize(kept);
    // With no earlier sleepers the new ones are already in order, as they came from a sorted list.
    if (sleepers && asleep > 0 && sleepers->size() > asleep)
        std::inplace_merge(sleepers->begin(), sleepers->begin() + asleep, sleepers->end(), BySerial);
}

// Puts all sleepers back among the updaters. Their flags are cleared first, because a flag still
// set would send them straight back to sleep after the next walk.
void World::WakePointerSleepers() {
    for (Component* c : pointerSleepers_)
        c->sleepsUntilPointer_ = false;
    std::vector<Component*> merged;
    merged.reserve(updaters_.size() + pointerSleepers_.size());
    std::merge(updaters_.begin(), updaters_.end(), pointerSleepers_.begin(), pointerSleepers_.end(),
               std::back_inserter(merged), BySerial);
    updaters_ = std::move(merged);
    pointerSleepers_.clear();
}

void World::RunUpdate() {
    // Waking comes before the walk, so sleepers get their Update in the same frame as the touch.
    if (!pointerSleepers_.empty() && Input::touchCount() > 0) WakePointerSleepers();
    RunEachStarted(updaters_, &Component::Update, &Component::noUpdate_, &pointerSleepers_);
}

void World::RunLateUpdate() {
    // Without a sleeper list the sleep flag is ignored, so a component sleeping through Update
    // still gets its LateUpdate.
    RunEachStarted(lateUpdaters_, &Component::LateUpdate, &Component::noLateUpdate_, nullptr);
}

// True when there is no destruction or compaction waiting, no Start ready to run, no delayed
// destroy due, and each active component in the update lists reports itself idle.
bool World::FrameIsIdle() const {
    if (!destroyQueue_.empty() || !destroyComponentQueue_.empty() || needsCompaction_) return false;
    for (const Component* c : pendingStart_)
        if (!c->destroyed_ && !c->started_ && c->isActiveAndEnabled()) return false;
    const double now = Time::time();
    // Uses the same tolerance as FlushDestroyed, so an object that the flush would take is not
    // reported as idle.
    for (const Delayed& d : delayed_)
        if (d.at <= now + 1e-9) return false;
    for (const std::vector<Component*>* list : {&updaters_, &lateUpdaters_})
        for (const Component* c : *list)
            if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled() && !c->FrameIsIdle()) return false;
    return true;
}

void World::QueueDestroy(GameObject* go) {
    if (!go || go->destroyed_) return;
    // Marked at once although the teardown waits for the flush; a second request for the same
    // object then returns above.
    go->destroyed_ = true;
    ++destroyMarks_;
    destroyQueue_.push_back(go->weak_from_this());
}

void World::QueueDestroy(Component* c) {
    if (!c || c->destroyed_) return;
    // Unlike an object, a component is not marked yet and may be queued twice; DestroyComponentNow
    // ignores the repeat.
    destroyComponentQueue_.push_back(c->weak_from_this());
}

void World::QueueDestroyDelayed(GameObject* go, double atGameTime) {
    // Held weakly, so waiting does not keep the object alive, and one destroyed earlier is simply
    // dropped when its time comes.
    if (go) delayed_.push_back({atGameTime, go->weak_from_this()});
}

void World::FlushDestroyed() {
    double now = Time::time();
    // Due objects are moved to the queue first, so they go in this same flush.
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->at <= now + 1e-9) {
            if (auto go = it->object.lock()) QueueDestroy(go.get());
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy handlers may destroy more; run until nothing is left.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        // The batch is taken out of the member so that handlers can queue more without disturbing
        // the loop. The clear is needed because a moved-from vector has no guaranteed content.
        auto comps = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& w : comps)
            if (auto c = w.lock()) DestroyComponentNow(c.get());
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& w : objs)
            if (auto go = w.lock()) DestroyNow(go.get());
    }
    // Has to precede the clearing of the graveyards: the update lists hold raw pointers, and
    // compaction reads destroyed_ through them.
    if (needsCompaction_) CompactComponents();
    componentGraveyard_.clear();
    graveyard_.clear();
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform_.children_)
        CollectSubtree(child->owner_, out);
}

// Works in passes over the whole subtree: all objects are marked, then all components deactivated,
// then OnDestroy runs, and the links are cut last. An OnDisable handler therefore already sees the
// entire subtree as destroyed.
void World::DestroyNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* o : subtree) {
        o->destroyed_ = true;
        graveyard_.push_back(o->shared_from_this()); // freed once the flush is over
    }
    ++destroyMarks_;
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            Deactivate(c.get());
    for (GameObject* o : subtree)
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            ++destroyMarks_;
            // A component whose Awake never ran gets no OnDestroy either.
            if (c->awoken_) c->OnDestroy();
        }
    go->transform_.DetachFromParent();
    if (!go->transform_.parent_) RemoveRoot(go);
    for (GameObject* o : subtree) {
        needsCompaction_ = true;
        std::size_t slot = o->slot_;
        // The last object moves into the freed slot: with five objects, removing slot 1 puts the
        // one from slot 4 there. The check skips an object that was already removed with its
        // parent and is now reached through its own request.
        if (slot < objects_.size() && objects_[slot].get() == o) {
            objects_[slot] = std::move(objects_.back());
            objects_[slot]->slot_ = slot;
            objects_.pop_back();
        }
    }
    // Detach children links so freeing order cannot matter.
    for (GameObject* o : subtree) {
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
        o->RefreshActiveInHierarchy();
    }
}

// OnDisable runs while the component is not yet marked as destroyed, OnDestroy after it has been.
void World::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    Deactivate(c);
    c->destroyed_ = true;
    ++destroyMarks_;
    if (c->awoken_) c->OnDestroy();
    GameObject* go = c->owner_;
    needsCompaction_ = true;
    auto& list = go->components_;
    for (auto li = list.begin(); li != list.end(); ++li)
        if (li->get() == c) {
            // The graveyard takes a share of the ownership before the erase; otherwise the
            // component could be freed while the update lists still point to it.
            componentGraveyard_.push_back(*li);
            list.erase(li);
            break;
        }
}

void World::CompactComponents() {
    if (walkedLive_ && walked_ == walkedLive_) {
        walkedCopy_ = *walkedLive_;
        walked_ = &walkedCopy_;
    }
    auto dead = [](Component* c) { return c->destroyed_; };
    for (std::vector<Component*>* list : {&updaters_, &lateUpdaters_, &pointerSleepers_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead),
                        pendingStart_.end());
    needsCompaction_ = false;
}

void World::MakePersistent(GameObject* go) {
    if (!go) return;
    if (go->transform_.parent_) {
        Log::Warning("engine", "DontDestroyOnLoad only works for root objects: " + go->path());
        return;
    }
    // DestroyScene matches roots by this id, so the object and all below it stay when another
    // scene is destroyed.
    go->sceneId_ = kPersistentScene;
}

void World::DestroyScene(int sceneId) {
    auto roots = roots_;
    for (GameObject* r : roots)
        if (r->sceneId_ == sceneId && !r->destroyed_) QueueDestroy(r);
    // Flushing here means the scene's objects are gone when the call returns, along with anything
    // else that was queued.
    FlushDestroyed();
}

// Takes the persistent roots as well, whatever their scene id.
void World::DestroyAll() {
    auto roots = roots_;
    for (GameObject* r : roots)
        QueueDestroy(r);
    // Delayed requests are pointless now that the roots are going, and the lists cleared after the
    // flush drop what handlers queued meanwhile.
    delayed_.clear();
    FlushDestroyed();
    pendingAwake_.clear();
    pendingStart_.clear();
}

void World::AddRoot(GameObject* go) {
    // The search keeps a root from being listed twice, which would make scene walks visit it
    // twice.
    if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end());
}

namespace {
// Splits "a/b/c" into the root name "a" and the rest "b/c", which is looked up below that root. If
// several roots share the name, they are tried in order until one contains the rest.
GameObject* FindPath(const std::vector<GameObject*>& roots, int scene, const std::string& path) {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->sceneId() != scene || r->IsDestroyed() || r->name != head) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}
// Depth first with the parent before its children, so the first match in sibling order wins.
GameObject* FindName(GameObject* go, const std::string& name) {
    if (go->name == name && !go->IsDestroyed()) return go;
    for (Transform* c : go->transform()->children())
        if (GameObject* f = FindName(c->gameObject(), name)) return f;
    return nullptr;
}
} // namespace

// The active scene is searched before the persistent one. Text with a slash is treated as a path
// from a root and is not tried as a plain name afterwards.
GameObject* World::Find(const std::string& nameOrPath) const {
    for (int scene : {activeScene, kPersistentScene}) {
        if (nameOrPath.find('/') != std::string::npos) {
            if (GameObject* g = FindPath(roots_, scene, nameOrPath)) return g;
            continue;
        }
        for (GameObject* r : roots_)
            if (r->sceneId() == scene)
                if (GameObject* g = FindName(r, nameOrPath)) return g;
    }
    return nullptr;
}

} // namespace eng
