#pragma once
// A scene object: a name, a tag, an active flag, a transform and a list of components.
// Objects are owned by their scene; code holds them as raw pointers within a frame and as
// Ref<GameObject> across frames (a Ref reads as empty once the object has been destroyed).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace eng {

// A class tagged with a Component::Kind of its own (its subclasses share the bit, not the tag).
template <class T>
concept KindTagged = requires {
    typename T::KindOwner;
}
&&std::is_same_v<typename T::KindOwner, T>;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Creates an object in the active scene, under `parent` when given (same scene as the parent).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // First object found by name or by "Root/Child/Grandchild" path, active scene then survivors.
    static GameObject* Find(const std::string& nameOrPath);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; } // a literal makes no string

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake/OnEnable, deactivation OnDisable, over the subtree whose state changes;
    // deactivation also stops the routines of those components.
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    // Path from the scene root, "Root/Child".
    std::string path() const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // A tagged engine kind is a bit test; a final component class is matched by its exact type: far
    // cheaper than a dynamic_cast walking the class tree of every component it passes (board code lists
    // hundreds of tiles per look). The program is one module, so a class has one type_info and its
    // address says which (operator== also compares the names, a strcmp at every miss, for the sake of
    // libraries loaded apart, which hold no components).
    template <class T> static T* As(Component* c) {
        if constexpr (KindTagged<T>)
            return c->IsKind(T::kKind) ? static_cast<T*>(c) : nullptr;
        else if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            return &typeid(*c) == &typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o;
             o = o->transform_.parent() ? o->transform_.parent()->gameObject() : nullptr)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

    // Scene the object belongs to (its root's); survivors belong to the persistent scene.
    int sceneId() const;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string objectName);
    void Attach(std::shared_ptr<Component> c);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject()->template CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_{this};
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    // activeSelf_ of this object and every ancestor, kept up to date by SetActive and reparenting so
    // the per-frame checks do not walk the parent chain.
    bool activeInHierarchy_ = true;
    void RefreshActiveInHierarchy();
    bool destroyed_ = false;
    void NotifyTransformChanged();
    int transformWatchers_ = 0;
    int sceneId_ = 0;      // meaningful on roots
    std::size_t slot_ = 0; // index in the world's object list
};

// Deferred destruction: the object (with its subtree) or component is removed at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys after a delay in game seconds.
void Destroy(GameObject* object, float delaySeconds);
// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// While one of these lives, new components wait for Awake/OnEnable until the outermost scope ends.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

} // namespace eng
