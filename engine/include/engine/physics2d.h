#pragma once
// 2D box triggers and colliders: overlap begin/end reports and pointer hit tests.
//
// Rules the game relies on:
// - Overlap means strict overlap: boxes whose edges only touch do not overlap.
// - A pair reports (OnTriggerEnter2D / OnTriggerExit2D to every component of each side's object) when at
//   least one of the two is a trigger. Reports go only to objects that are active and not marked for
//   destruction; disabled components hear them too (so a report can switch a behaviour back on).
// - Movement is noticed through transform changes; begins and ends found in Step() are collected first
//   and delivered afterwards, ends before begins, each list ordered by the colliders' creation ids.
// - A collider switched on (enabled, activated, created) gets begin reports for everything already
//   overlapping it at the next Step() (frame step 5), never during the OnEnable that switched it on,
//   so every component of the object has run its own OnEnable first.
// - A collider switched off (disabled, deactivated, destroyed) ends its pairs at once, inside its
//   OnDisable, while both sides are alive: the others get OnTriggerExit2D; its own object's components
//   get them too unless that object is inactive or being destroyed. Switched on again, it starts with
//   no remembered pairs, so every overlap begins afresh.
// - Broad phase: a uniform hash grid; only moved or newly switched-on colliders are re-tested, so
//   colliders at rest cost nothing per step. A collider marked moved whose box and isTrigger are what
//   its pairs were last found with is not re-tested (a changed pair always has a side that changed).
//   Triggers and plain colliders have a grid each: a plain collider can only pair with a trigger, so it
//   looks only among triggers. While no trigger is switched on, a moving plain collider without pairs
//   costs nothing until a query or a trigger needs its box (a board flying in before its detectors).
//   isTrigger is read when the collider is switched on or moves.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace eng {

class Collider2D;
class Component;

struct Physics2DSettings {
    // Side of a broad-phase grid cell, world units; about the size of a typical collider.
    float cellSize = 2.0f;
    // Colliders spanning more cells than this skip the grid and are tested against every collider.
    int maxCellsPerCollider = 256;
};

class Physics2D {
public:
    explicit Physics2D(Physics2DSettings settings = {});
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Finds overlaps that began or ended since the last step and reports them (frame step 5).
    void Step();
    // Nothing moved or switched on since the last step: Step would report nothing.
    bool quiet() const { return boundsDirty_.empty() && pairsDirty_.empty(); }

    // Colliders containing the point (strictly), nearest first: smaller world z first, then the later
    // created first. Triggers included; the pointer filters with Collider2D::catchesPointer().
    std::vector<Collider2D*> OverlapPoint(Vec2 worldPoint);
    // Colliders whose box strictly overlaps the given box (world centre and size), in creation order.
    std::vector<Collider2D*> OverlapBox(Vec2 worldCenter, Vec2 size);

    // Replaces the settings; the grid is rebuilt.
    void SetSettings(const Physics2DSettings& settings);
    const Physics2DSettings& settings() const { return settings_; }
    // Registered colliders and remembered overlapping pairs (tests, benchmarks).
    std::size_t colliderCount() const { return liveCount_; }
    std::size_t pairCount() const { return pairs_.size(); }

    // Called by Collider2D; not for game code.
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void MarkMoved(Collider2D* collider);
    std::uint64_t NextCreationId() { return ++lastCreationId_; }

private:
    struct Proxy;
    struct Event;
    using CellKey = std::uint64_t;
    using PairKey = std::uint64_t;

    // Brings the boxes and grid cells of moved colliders up to date (no reports).
    void SyncBounds();
    // Brings the boxes of the listed colliders up to date and empties the list.
    void UpdateBoxes(std::vector<int>& list);
    void UpdateProxyBounds(int index);
    void InsertIntoGrid(int index);
    void RemoveFromGrid(int index);
    void CollectCandidates(int index, std::vector<int>& out);
    // Calls visit(proxy) for the colliders of one kind filed in the given cells, then the big ones.
    template <class Visit> void ForEachFiled(int kind, int cx0, int cy0, int cx1, int cy1, Visit&& visit);
    // A plain collider with no pairs while no trigger is on: nothing it does can begin a pair now.
    bool CannotPair(const Proxy& p) const;
    // Brings the boxes put off by CannotPair up to date, before anything reads the plain grid.
    void FlushDeferred();
    void FindPairs(int index, std::vector<Event>& events);
    void Deliver(std::vector<Event>& events);
    static void Send(Collider2D* receiver, Collider2D* other, bool begin);
    static PairKey MakePairKey(int a, int b);

    Physics2DSettings settings_;
    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    std::size_t liveCount_ = 0;
    // By kind: [0] plain colliders, [1] triggers.
    std::unordered_map<CellKey, std::vector<int>> grid_[2];
    std::vector<int> bigProxies_[2];          // too large for the grid
    int triggers_ = 0;                        // registered colliders filed as triggers
    std::unordered_map<PairKey, bool> pairs_; // value: its begin has been delivered
    std::vector<int> boundsDirty_;            // box must be recomputed
    std::vector<int> pairsDirty_;             // pairs must be re-tested at the next Step
    std::vector<int> deferred_;               // box out of date, put off while it cannot pair
    std::vector<int> stepBounds_, stepPairs_; // Step's walks of the two lists above, kept for capacity
    std::uint64_t lastCreationId_ = 0;
    std::uint32_t queryStamp_ = 0;
    std::vector<int> scratchCandidates_, scratchHits_, scratchContacts_; // reused by FindPairs
};

} // namespace eng
