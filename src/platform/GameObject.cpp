#include "platform/GameObject.h"

#include <cmath>

#include "platform/Trig.h"
#include "platform/World.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = Trig::Cos(degrees * kDegToRad), s = Trig::Sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}
GameObject::~GameObject() = default;

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    Vec3 world = Position();
    Vec3 scale = LossyScale();
    float rot = Rotation();
    World::Current().Detach(this);
    World::Current().Attach(this, parent);
    if (worldPositionStays) {
        Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        float pr = parent ? parent->Rotation() : 0;
        Vec3 rel = parent ? Rotate(world - parent->Position(), -pr) : world;
        localPosition = {ps.x ? rel.x / ps.x : 0, ps.y ? rel.y / ps.y : 0, rel.z};
        localScale = {ps.x ? scale.x / ps.x : 0, ps.y ? scale.y / ps.y : 0, scale.z};
        localRotation = rot - pr;
    }
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    Vec3 s = LossyScale();
    Vec3 p = Rotate({local.x * s.x, local.y * s.y, local.z}, Rotation());
    return Position() + p;
}

Vec3 GameObject::Position() const {
    if (!parent_) return localPosition;
    return parent_->TransformPoint(localPosition);
}

void GameObject::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec3 ps = parent_->LossyScale();
    Vec3 rel = Rotate(world - parent_->Position(), -parent_->Rotation());
    localPosition = {ps.x ? rel.x / ps.x : 0, ps.y ? rel.y / ps.y : 0, rel.z};
}

Vec3 GameObject::LossyScale() const {
    if (!parent_) return localScale;
    Vec3 p = parent_->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

float GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation : localRotation;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf) return false;
    return true;
}

GameObject* GameObject::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* c : children_) {
        if (c->name != seg || !c->IsAlive()) continue;
        if (rest.empty()) return c;
        if (GameObject* hit = c->Find(rest)) return hit;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject = this;
    components_.push_back(std::move(c));
    World::Current().OnComponentAdded(raw);
    return raw;
}

bool GameObject::SendMessage(std::string_view msg, const MessageArg& arg) {
    bool any = false;
    // Index loop: a handler may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (b && b->IsAlive() && b->Receive(msg, arg)) any = true;
    }
    return any;
}
