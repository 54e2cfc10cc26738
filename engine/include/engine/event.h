#pragma once
// A multicast event: listeners are called in the order they were added.
//
// Bind each listener to its owner: `Config::OnChangeCoin.AddListener(this, [this](int c) { ... })`.
// Once the owner (a component or object, see OwnerLink) is destroyed the listener is never called again
// and is dropped at the next AddListener or Invoke, so an event that outlives every scene never calls
// into one that is gone. A listener without an owner lives as long as the event: keep that form for
// listeners that last the whole run or belong to the event's own object.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/owner_link.h"

namespace eng {

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Calls `listener` while `owner` lives. Returns an id for RemoveListener.
    int AddListener(OwnerLink owner, Listener listener) {
        Prune();
        int id = nextId_++;
        listeners_.push_back({id, std::move(owner), std::move(listener)});
        return id;
    }
    // A listener as long-lived as the event itself.
    int AddListener(Listener listener) { return AddListener(OwnerLink{}, std::move(listener)); }

    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    // Listeners held, dead owners' ones included until they are dropped.
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    // Calls every listener whose owner lives; over a copy, so a listener may add or remove listeners,
    // and each owner is checked just before its call (an earlier listener may have destroyed it).
    void Invoke(Args... args) {
        Prune();
        auto copy = listeners_;
        for (auto& entry : copy)
            if (entry.owner.Alive()) entry.listener(args...);
    }

private:
    struct Entry {
        int id;
        OwnerLink owner;
        Listener listener;
    };
    void Prune() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].owner.Alive()) {
                if (kept != i) listeners_[kept] = std::move(listeners_[i]);
                ++kept;
            }
        listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(kept), listeners_.end());
    }

    int nextId_ = 1;
    std::vector<Entry> listeners_;
};

} // namespace eng
