#pragma once
// Internal: runs the routines started by components, once per frame, in start order.
#include <vector>

#include "engine/routine.h"

namespace eng {

class Component;

class RoutineScheduler {
public:
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(Component* owner);
    // Resumes every routine whose wait is over.
    void Step();
    // No routine would resume in this frame's Step.
    bool NoneDue() const;
    // Unscaled seconds until a routine would resume: 0 for one waiting a frame or on a condition,
    // infinity with none waiting.
    double SecondsUntilDue() const;
    std::size_t runningCount() const { return entries_.size(); }

private:
    struct Entry {
        unsigned long long id;
        Component* owner;
        Routine routine;
        bool stopped = false;
    };
    void Tick(Entry& e);
    void Prune();
    std::vector<Entry> entries_;
    unsigned long long nextId_ = 1;
    int running_ = 0; // depth of resumes in progress; entries are only erased at depth 0
};

} // namespace eng
