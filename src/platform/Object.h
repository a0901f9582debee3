#pragma once
// Lifetime tracking for scene objects and components. Game code keeps Ref<T> to things that may be
// removed by someone else (an enemy in a list, a projectile's target): a Ref reads as empty once its
// object is gone instead of dangling.
#include <cassert>
#include <memory>

class Object {
public:
    Object() : life_(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *life_ = false; }
    bool IsAlive() const { return *life_; }
    const std::shared_ptr<bool>& LifeToken() const { return life_; }

protected:
    friend class World;
    void MarkDead() { *life_ = false; }

private:
    std::shared_ptr<bool> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->LifeToken() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.Raw()), life_(o.Life()) {}
    T* get() const { return life_ && *life_ ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        assert(get() && "use of a removed object");
        return get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    T* Raw() const { return ptr_; }
    const std::shared_ptr<bool>& Life() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> life_;
};
