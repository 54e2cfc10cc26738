#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace eng {

struct Physics2D::Proxy {
    Collider2D* collider = nullptr; // nullptr while the slot is free
    std::weak_ptr<Component> life;
    Rect box;
    bool valid = false; // box is finite
    bool big = false;   // lives in bigProxies_ instead of the grid
    bool inGrid = false;
    bool trigger = false; // filed in the triggers' grid (isTrigger when last registered or moved)
    int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1; // covered cells, inclusive
    bool boundsDirty = false;
    bool pairsDirty = false;
    std::uint32_t candidateStamp = 0;
    std::uint32_t hitStamp = 0;
    std::uint32_t contactStamp = 0;
    std::vector<int> contacts; // proxies this one has a pair with
    // What its pairs were last found with: a collider marked moved that kept its box and kind has
    // no pair to change (the other side of any change moved and is re-tested itself).
    bool tested = false;
    bool testedTrigger = false;
    Rect testedBox;
};

struct Physics2D::Event {
    bool begin;
    std::uint64_t lowId, highId; // creation ids, for a stable order
    int a, b;                    // proxies at collection time, a has the lower id
    std::weak_ptr<Component> ca, cb;
};

namespace {
constexpr float kCellLimit = 1.0e9f;

bool StrictOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

int CellOf(float v, float cellSize) {
    float c = std::floor(v / cellSize);
    return static_cast<int>(std::clamp(c, -kCellLimit, kCellLimit));
}

std::uint64_t CellKeyOf(int cx, int cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint32_t>(cy);
}

void EraseValue(std::vector<int>& v, int value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
}

} // namespace

// Trigger reports go to every live component of an object that is active and not being destroyed.
void Physics2D::Send(Collider2D* receiver, Collider2D* other, bool begin) {
    GameObject* go = receiver->gameObject();
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
    // Only components that may have the hook hear it (the defaults mark theirs); most objects have
    // one such component or none. Copies, since handlers may add or remove components.
    const bool Component::*lacks = begin ? &Component::noTriggerEnter_ : &Component::noTriggerExit_;
    auto deliver = [&](Component* c) {
        if (c->IsDestroyed()) return;
        if (begin)
            c->OnTriggerEnter2D(other);
        else
            c->OnTriggerExit2D(other);
    };
    const auto& list = go->components();
    std::size_t n = 0, first = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]->destroyed_ && !(list[i].get()->*lacks) && n++ == 0) first = i;
    if (n == 0) return;
    if (n == 1) {
        const std::shared_ptr<Component> only = list[first];
        deliver(only.get());
        return;
    }
    std::vector<std::shared_ptr<Component>> copy;
    copy.reserve(n);
    for (const std::shared_ptr<Component>& c : list)
        if (!c->destroyed_ && !(c.get()->*lacks)) copy.push_back(c);
    for (const std::shared_ptr<Component>& c : copy)
        deliver(c.get());
}

Physics2D::Physics2D(Physics2DSettings settings) {
    SetSettings(settings);
}

Physics2D::~Physics2D() = default;

Physics2D::PairKey Physics2D::MakePairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

void Physics2D::SetSettings(const Physics2DSettings& settings) {
    settings_ = settings;
    if (!(settings_.cellSize > 0) || !std::isfinite(settings_.cellSize)) {
        Log::Error("physics", "cell size must be a positive number of world units; using 2");
        settings_.cellSize = 2.0f;
    }
    if (settings_.maxCellsPerCollider < 1) settings_.maxCellsPerCollider = 1;
    for (int kind = 0; kind < 2; ++kind) {
        grid_[kind].clear();
        bigProxies_[kind].clear();
    }
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        Proxy& p = proxies_[i];
        p.inGrid = false;
        if (p.collider) MarkMoved(p.collider);
    }
}

void Physics2D::Register(Collider2D* collider) {
    if (!collider || collider->proxy_ >= 0) return;
    int index;
    if (!freeProxies_.empty()) {
        index = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        index = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[index];
    p = Proxy{};
    p.collider = collider;
    p.life = collider->weak_from_this();
    p.trigger = collider->isTrigger;
    if (p.trigger) ++triggers_;
    collider->proxy_ = index;
    ++liveCount_;
    MarkMoved(collider);
}

void Physics2D::MarkMoved(Collider2D* collider) {
    int index = collider ? collider->proxy_ : -1;
    if (index < 0) return;
    Proxy& p = proxies_[index];
    if (!p.boundsDirty) {
        p.boundsDirty = true;
        boundsDirty_.push_back(index);
    }
    if (!p.pairsDirty) {
        p.pairsDirty = true;
        pairsDirty_.push_back(index);
    }
}

void Physics2D::Unregister(Collider2D* collider) {
    int index = collider ? collider->proxy_ : -1;
    if (index < 0) return;
    RemoveFromGrid(index);
    std::vector<Event> ends;
    std::vector<int> contacts = std::move(proxies_[index].contacts);
    for (int q : contacts) {
        auto it = pairs_.find(MakePairKey(index, q));
        bool reported = it != pairs_.end() && it->second;
        if (it != pairs_.end()) pairs_.erase(it);
        EraseValue(proxies_[q].contacts, index);
        // A pair whose begin is still waiting for delivery just vanishes: nobody heard of it.
        if (!reported) continue;
        Collider2D* other = proxies_[q].collider;
        bool mineFirst = collider->creationId() < other->creationId();
        Event e{false,
                std::min(collider->creationId(), other->creationId()),
                std::max(collider->creationId(), other->creationId()),
                mineFirst ? index : q,
                mineFirst ? q : index,
                mineFirst ? proxies_[index].life : proxies_[q].life,
                mineFirst ? proxies_[q].life : proxies_[index].life};
        ends.push_back(std::move(e));
    }
    Proxy& p = proxies_[index];
    if (p.trigger) --triggers_;
    p = Proxy{};
    freeProxies_.push_back(index);
    collider->proxy_ = -1;
    --liveCount_;
    // Ends go out now, while both colliders are still alive (a destroyed object is freed only later).
    Deliver(ends);
}

void Physics2D::RemoveFromGrid(int index) {
    Proxy& p = proxies_[index];
    if (!p.inGrid) return;
    p.inGrid = false;
    if (p.big) {
        EraseValue(bigProxies_[p.trigger], index);
        return;
    }
    auto& grid = grid_[p.trigger];
    for (int cx = p.cx0; cx <= p.cx1; ++cx)
        for (int cy = p.cy0; cy <= p.cy1; ++cy) {
            auto it = grid.find(CellKeyOf(cx, cy));
            if (it == grid.end()) continue;
            EraseValue(it->second, index);
            if (it->second.empty()) grid.erase(it);
        }
}

void Physics2D::InsertIntoGrid(int index) {
    Proxy& p = proxies_[index];
    if (!p.valid) return;
    p.inGrid = true;
    if (p.big) {
        bigProxies_[p.trigger].push_back(index);
        return;
    }
    auto& grid = grid_[p.trigger];
    for (int cx = p.cx0; cx <= p.cx1; ++cx)
        for (int cy = p.cy0; cy <= p.cy1; ++cy)
            grid[CellKeyOf(cx, cy)].push_back(index);
}

void Physics2D::UpdateProxyBounds(int index) {
    Proxy& p = proxies_[index];
    p.box = p.collider->worldBounds();
    bool valid = Finite(p.box);
    if (!valid && p.valid)
        Log::Error("physics", "collider on '" + p.collider->gameObject()->path() +
                                  "' has a non-finite box; it overlaps nothing until it is fixed");
    float cs = settings_.cellSize;
    int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
    bool big = false;
    if (valid) {
        cx0 = CellOf(p.box.x, cs);
        cy0 = CellOf(p.box.y, cs);
        cx1 = CellOf(p.box.x + p.box.w, cs);
        cy1 = CellOf(p.box.y + p.box.h, cs);
        long long cells = (static_cast<long long>(cx1) - cx0 + 1) * (static_cast<long long>(cy1) - cy0 + 1);
        big = cells > settings_.maxCellsPerCollider;
    }
    const bool trigger = p.collider->isTrigger;
    bool same = p.inGrid && valid == p.valid && big == p.big && trigger == p.trigger && cx0 == p.cx0 &&
                cy0 == p.cy0 && cx1 == p.cx1 && cy1 == p.cy1;
    p.valid = valid;
    if (same) return;
    RemoveFromGrid(index);
    if (trigger != p.trigger) triggers_ += trigger ? 1 : -1;
    p.trigger = trigger;
    p.big = big;
    p.cx0 = cx0;
    p.cy0 = cy0;
    p.cx1 = cx1;
    p.cy1 = cy1;
    InsertIntoGrid(index);
}

void Physics2D::SyncBounds() {
    FlushDeferred();
    UpdateBoxes(boundsDirty_);
}

void Physics2D::UpdateBoxes(std::vector<int>& list) {
    if (list.empty()) return;
    std::vector<int> walk;
    walk.swap(list);
    for (int index : walk) {
        Proxy& p = proxies_[index];
        if (!p.collider || !p.boundsDirty) continue;
        p.boundsDirty = false;
        UpdateProxyBounds(index);
    }
    walk.clear();
    list.swap(walk); // nothing was added meanwhile (no game code runs); keeps the room
}

bool Physics2D::CannotPair(const Proxy& p) const {
    return triggers_ == 0 && !p.collider->isTrigger && p.contacts.empty();
}

void Physics2D::FlushDeferred() {
    UpdateBoxes(deferred_);
}

template <class Visit>
void Physics2D::ForEachFiled(int kind, int cx0, int cy0, int cx1, int cy1, Visit&& visit) {
    const auto& grid = grid_[kind];
    for (int cx = cx0; cx <= cx1; ++cx)
        for (int cy = cy0; cy <= cy1; ++cy) {
            auto it = grid.find(CellKeyOf(cx, cy));
            if (it == grid.end()) continue;
            for (int q : it->second)
                visit(q);
        }
    for (int q : bigProxies_[kind])
        visit(q);
}

void Physics2D::CollectCandidates(int index, std::vector<int>& out) {
    std::uint32_t stamp = ++queryStamp_;
    Proxy& p = proxies_[index];
    p.candidateStamp = stamp;
    auto add = [&](int q) {
        Proxy& other = proxies_[q];
        if (other.candidateStamp == stamp) return;
        other.candidateStamp = stamp;
        out.push_back(q);
    };
    if (!p.valid) return;
    // A plain collider pairs only with triggers; a trigger with both kinds, so the plain grid must be
    // current (triggers are never put off).
    const int firstKind = p.trigger ? 0 : 1;
    if (p.trigger) FlushDeferred();
    if (p.big) {
        for (std::size_t q = 0; q < proxies_.size(); ++q)
            if (proxies_[q].collider && proxies_[q].inGrid && (p.trigger || proxies_[q].trigger))
                add(static_cast<int>(q));
        return;
    }
    for (int kind = firstKind; kind < 2; ++kind) {
        if (kind == 1 && triggers_ == 0) break;
        ForEachFiled(kind, p.cx0, p.cy0, p.cx1, p.cy1, add);
    }
}

void Physics2D::FindPairs(int index, std::vector<Event>& events) {
    // Scratch lists are safe to reuse: no game code runs while pairs are found.
    std::vector<int>& candidates = scratchCandidates_;
    candidates.clear();
    CollectCandidates(index, candidates);
    std::uint32_t stamp = ++queryStamp_;
    Proxy& p = proxies_[index];
    Collider2D* mine = p.collider;
    p.tested = true;
    p.testedBox = p.box; // a non-finite box never equals itself, so it is always re-tested
    p.testedTrigger = mine->isTrigger;
    std::vector<int>& hits = scratchHits_;
    hits.clear();
    for (int q : candidates) {
        Proxy& other = proxies_[q];
        if (!(mine->isTrigger || other.collider->isTrigger)) continue;
        if (!StrictOverlap(p.box, other.box)) continue;
        other.hitStamp = stamp;
        hits.push_back(q);
    }
    auto makeEvent = [&](bool begin, int q) {
        Collider2D* other = proxies_[q].collider;
        bool mineFirst = mine->creationId() < other->creationId();
        int a = mineFirst ? index : q, b = mineFirst ? q : index;
        events.push_back({begin, std::min(mine->creationId(), other->creationId()),
                          std::max(mine->creationId(), other->creationId()), a, b, proxies_[a].life,
                          proxies_[b].life});
    };
    // Pairs that no longer overlap end.
    std::vector<int>& contacts = scratchContacts_;
    contacts = p.contacts;
    for (int q : contacts) {
        if (proxies_[q].hitStamp == stamp) continue;
        pairs_.erase(MakePairKey(index, q));
        EraseValue(proxies_[index].contacts, q);
        EraseValue(proxies_[q].contacts, index);
        makeEvent(false, q);
    }
    // New overlaps begin; known pairs are told apart by a stamp instead of a hash lookup.
    for (int q : proxies_[index].contacts)
        proxies_[q].contactStamp = stamp;
    for (int q : hits) {
        if (proxies_[q].contactStamp == stamp) continue;
        if (!pairs_.try_emplace(MakePairKey(index, q), false).second) continue;
        proxies_[index].contacts.push_back(q);
        proxies_[q].contacts.push_back(index);
        makeEvent(true, q);
    }
}

void Physics2D::Step() {
    // The lists are swapped with kept ones, not moved out: a list grown afresh every frame cost
    // allocations on every frame of a board in motion. No game code runs until Deliver.
    if (!boundsDirty_.empty()) {
        std::vector<int>& dirty = stepBounds_;
        dirty.clear();
        dirty.swap(boundsDirty_);
        for (int index : dirty) {
            Proxy& p = proxies_[index];
            if (!p.collider || !p.boundsDirty) continue;
            if (CannotPair(p)) {
                deferred_.push_back(index); // its box waits until something needs it
                continue;
            }
            p.boundsDirty = false;
            UpdateProxyBounds(index);
        }
    }
    if (pairsDirty_.empty()) return;
    std::vector<int>& dirty = stepPairs_;
    dirty.clear();
    dirty.swap(pairsDirty_);
    std::vector<Event> events;
    for (int index : dirty) {
        Proxy& p = proxies_[index];
        if (!p.collider || !p.pairsDirty) continue;
        p.pairsDirty = false;
        if (p.boundsDirty) { // put off at an earlier step
            if (CannotPair(p)) {
                p.tested = false; // no box to remember: the next move tests it again
                continue;
            }
            p.boundsDirty = false;
            UpdateProxyBounds(index);
        }
        if (p.tested && p.box == p.testedBox && p.collider->isTrigger == p.testedTrigger) continue;
        FindPairs(index, events);
    }
    Deliver(events);
}

void Physics2D::Deliver(std::vector<Event>& events) {
    if (events.empty()) return;
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        if (x.begin != y.begin) return !x.begin; // ends first
        if (x.lowId != y.lowId) return x.lowId < y.lowId;
        return x.highId < y.highId;
    });
    auto stillPaired = [&](const Event& e, Collider2D* a, Collider2D* b) {
        if (a->proxy_ != e.a || b->proxy_ != e.b) return false;
        return pairs_.count(MakePairKey(e.a, e.b)) > 0;
    };
    for (const Event& e : events) {
        auto ca = e.ca.lock(), cb = e.cb.lock();
        if (!ca || !cb) continue;
        auto* a = static_cast<Collider2D*>(ca.get());
        auto* b = static_cast<Collider2D*>(cb.get());
        if (e.begin) {
            // A handler may have switched one of them off since the pair was found.
            if (!stillPaired(e, a, b)) continue;
            pairs_[MakePairKey(e.a, e.b)] = true;
            Send(a, b, true);
            if (stillPaired(e, a, b)) Send(b, a, true);
        } else {
            Send(a, b, false);
            Send(b, a, false);
        }
    }
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 point) {
    SyncBounds();
    std::vector<Collider2D*> out;
    auto consider = [&](int q) {
        const Proxy& p = proxies_[q];
        const Rect& b = p.box;
        if (point.x > b.x && point.x < b.x + b.w && point.y > b.y && point.y < b.y + b.h)
            out.push_back(p.collider);
    };
    float cs = settings_.cellSize;
    if (std::isfinite(point.x) && std::isfinite(point.y)) {
        const int cx = CellOf(point.x, cs), cy = CellOf(point.y, cs);
        for (int kind = 0; kind < 2; ++kind)
            ForEachFiled(kind, cx, cy, cx, cy, consider);
    }
    std::vector<std::pair<float, Collider2D*>> byDepth;
    byDepth.reserve(out.size());
    for (Collider2D* c : out)
        byDepth.emplace_back(c->transform()->position().z, c);
    // Smaller depth is nearer the viewer; among equals the later created lies on top.
    std::sort(byDepth.begin(), byDepth.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        return x.second->creationId() > y.second->creationId();
    });
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = byDepth[i].second;
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapBox(Vec2 center, Vec2 size) {
    SyncBounds();
    Rect box{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    std::vector<Collider2D*> out;
    if (!Finite(box)) return out;
    float cs = settings_.cellSize;
    long long cells = (static_cast<long long>(CellOf(box.x + box.w, cs)) - CellOf(box.x, cs) + 1) *
                      (static_cast<long long>(CellOf(box.y + box.h, cs)) - CellOf(box.y, cs) + 1);
    if (cells > static_cast<long long>(proxies_.size()) + settings_.maxCellsPerCollider) {
        // A huge query box: scanning every collider is cheaper than every cell.
        for (const Proxy& p : proxies_)
            if (p.collider && p.inGrid && StrictOverlap(box, p.box)) out.push_back(p.collider);
    } else {
        std::uint32_t stamp = ++queryStamp_;
        auto consider = [&](int q) {
            Proxy& p = proxies_[q];
            if (p.candidateStamp == stamp) return;
            p.candidateStamp = stamp;
            if (StrictOverlap(box, p.box)) out.push_back(p.collider);
        };
        for (int kind = 0; kind < 2; ++kind)
            ForEachFiled(kind, CellOf(box.x, cs), CellOf(box.y, cs), CellOf(box.x + box.w, cs),
                         CellOf(box.y + box.h, cs), consider);
    }
    std::sort(out.begin(), out.end(),
              [](Collider2D* x, Collider2D* y) { return x->creationId() < y->creationId(); });
    return out;
}

} // namespace eng
