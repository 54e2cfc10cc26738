#pragma once
// The long-lived manager pattern: the first component of its kind claims the static `instance`;
// a later one (met in another scene) destroys its object at once and does nothing more.
#include "engine/game_object.h"

namespace eng {

// True when `self` now holds `instance`; false when another live instance exists (self is destroyed).
// `persistent`: the claimed object survives scene loads.
template <class T> bool ClaimSingleInstance(T*& instance, T* self, bool persistent) {
    if (instance && instance != self) {
        Destroy(self->gameObject());
        return false;
    }
    instance = self;
    if (persistent) DontDestroyOnLoad(self->gameObject());
    return true;
}

// Clears `instance` when `self` held it (call from OnDestroy).
template <class T> void ReleaseSingleInstance(T*& instance, T* self) {
    if (instance == self) instance = nullptr;
}

} // namespace eng

#include "engine/current.h"

namespace eng {

// The same for "the current X" (engine/current.h).
template <class T> bool ClaimSingleInstance(Current<T>& instance, T* self, bool persistent) {
    if (!instance.ClaimIfFree(self)) {
        Destroy(self->gameObject());
        return false;
    }
    if (persistent) DontDestroyOnLoad(self->gameObject());
    return true;
}

template <class T> void ReleaseSingleInstance(Current<T>& instance, T* self) {
    instance.Release(self);
}

} // namespace eng
