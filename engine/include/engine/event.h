#pragma once
// A multicast event: listeners are called in the order they were added.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    // Calls every listener; iterates over a copy so a listener may add or remove listeners.
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& entry : copy)
            entry.second(args...);
    }

private:
    int nextId_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
};

} // namespace eng
