#pragma once
// A named scene object: a node of the scene graph with a 2-D transform (position, scale, rotation
// about z), an active flag, children and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class GameObject : public Object {
public:
    explicit GameObject(std::string name_ = "GameObject");
    ~GameObject() override;

    std::string name;

    // Transform, local to the parent.
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees, counter-clockwise about z

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // worldPositionStays keeps the world position (and scale) by recomputing the local ones.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    float Rotation() const;
    // A local point of this object in world coordinates.
    Vec3 TransformPoint(Vec3 local) const;

    bool activeSelf = true;
    void SetActive(bool active) { activeSelf = active; }
    bool ActiveInHierarchy() const;

    // Finds a descendant by a relative path ("Chest", "Aptitudes/Mana"); a leading '/' is ignored.
    // Inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    // The path from the root, "HUD/Aptitudes/Mana".
    std::string Path() const;

    // Components.
    Component* AddComponent(std::unique_ptr<Component> c);
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the named operation on every behaviour of this object that declares it.
    bool SendMessage(std::string_view name, const MessageArg& arg = {});

    int creationIndex = 0;
    bool persistent = false;  // kept across scene switches

private:
    friend class World;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool destroyPending_ = false;
    size_t slot_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject ? gameObject->GetComponent<T>() : nullptr;
}
