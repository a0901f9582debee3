/*
 * Owns the scene objects and drives their lifecycle. Create and OnComponentAdded register objects
 * and components in flat lists, which RunLogic and RunGui walk by index. Removal has two stages:
 * Kill marks things dead and moves the object to a graveyard, then EndFrame purges the lists and
 * frees it. Raw pointers in the lists therefore stay readable during a frame, and each pass checks
 * IsAlive before using them.
 */
#include "platform/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Renderer.h"

namespace {
World* g_current = nullptr;

template <class T>
void EraseDead(std::vector<T*>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](T* c) { return !c->IsAlive(); }), v.end());
}

// Cuts the first name off path: "HUD/Mana" returns "HUD" and leaves "Mana"; without a slash the
// whole text is returned and path becomes empty.
std::string_view NextSegment(std::string_view& path) {
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return seg;
}
}  // namespace

World::World() : previous_(g_current) {
    g_current = this;
}

// Clear runs OnDestroy, which may call Current(), so this world stays current until its objects
// are gone.
World::~World() {
    Clear();
    EndFrame();
    if (g_current == this) g_current = previous_;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no World exists");
    return *g_current;
}
bool World::HasCurrent() {
    return g_current != nullptr;
}

GameObject* World::Create(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = obj.get();
    raw->creationIndex = nextCreation_++;
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(obj));
    Attach(raw, parent);
    return raw;
}

// Does not take the object out of an earlier list; when moving it, call Detach first or it is
// listed twice.
void World::Attach(GameObject* obj, GameObject* parent) {
    obj->parent_ = parent;
    if (parent)
        parent->children_.push_back(obj);
    else
        roots_.push_back(obj);
}

void World::Detach(GameObject* obj) {
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    auto it = std::find(list.begin(), list.end(), obj);
    if (it != list.end()) list.erase(it);
    obj->parent_ = nullptr;
}

void World::OnComponentAdded(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        b->creationIndex = nextComponent_;
        behaviours_.push_back(b);
    }
    ++nextComponent_;
    if (auto* r = dynamic_cast<Renderer*>(c)) {
        r->creationIndex = nextComponent_;
        renderers_.push_back(r);
    }
    if (auto* a = dynamic_cast<Animator*>(c)) animators_.push_back(a);
    if (auto* cam = dynamic_cast<Camera*>(c)) cameras_.push_back(cam);
    if (buildDepth > 0)
        pendingAwake.push_back(c);
    else
        c->Awake();
}

void World::FlushAwake() {
    // Awake may create more objects; take the list first.
    std::vector<Component*> list;
    list.swap(pendingAwake);
    // A queued component may have been killed during the build or by an earlier Awake in this
    // loop.
    for (Component* c : list)
        if (c->IsAlive()) c->Awake();
}

void World::Destroy(GameObject* obj) {
    if (!obj || !obj->IsAlive() || obj->destroyPending_) return;
    obj->destroyPending_ = true;
    pendingDestroy_.push_back(obj);
}

void World::Kill(GameObject* obj) {
    // Children first, so OnDestroy of a child can still see its parent.
    while (!obj->children_.empty()) {
        GameObject* child = obj->children_.back();
        obj->children_.pop_back();
        child->parent_ = nullptr;
        Kill(child);
    }
    for (auto& c : obj->components_) {
        if (!c->IsAlive()) continue;
        c->OnDestroy();
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->StopAllSequences();
    }
    // Marked only after every OnDestroy of this object has run, so its components can still use
    // one another there.
    for (auto& c : obj->components_) c->MarkDead();
    obj->MarkDead();
    dirtyLists_ = true;
    size_t slot = obj->slot_;
    if (slot < objects_.size() && objects_[slot].get() == obj) {
        graveyard_.push_back(std::move(objects_[slot]));
        if (slot + 1 != objects_.size()) {
            // The last object fills the gap, so nothing else shifts: with 5 objects, killing slot
            // 1 moves slot 4 there, and its slot_ must follow.
            objects_[slot] = std::move(objects_.back());
            objects_[slot]->slot_ = slot;
        }
        objects_.pop_back();
    }
}

void World::DestroyImmediate(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    Detach(obj);
    Kill(obj);
}

GameObject* World::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    std::string_view first = NextSegment(path);
    for (GameObject* r : roots_) {
        if (r->name != first) continue;
        if (path.empty()) return r;
        if (GameObject* hit = r->Find(path)) return hit;
    }
    return nullptr;
}

// ClearScene checks only roots, so the flag goes on the topmost ancestor and keeps its whole tree.
void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    while (obj->Parent()) obj = obj->Parent();
    obj->persistent = true;
}

void World::ClearScene() {
    // Collected first, because DestroyImmediate edits roots_ as it detaches.
    std::vector<GameObject*> doomed;
    for (GameObject* r : roots_)
        if (!r->persistent) doomed.push_back(r);
    for (GameObject* r : doomed) DestroyImmediate(r);
}

void World::Clear() {
    std::vector<GameObject*> doomed = roots_;
    for (GameObject* r : doomed) DestroyImmediate(r);
}

void World::RunLogic(float dt) {
    // Only behaviours that exist when the pass begins take part; the ones they create start next frame.
    const size_t n = behaviours_.size();
    auto runnable = [](Behaviour* b) {
        return b->IsAlive() && b->enabled && b->gameObject->ActiveInHierarchy();
    };
    // Indexes instead of iterators, since callbacks may add behaviours and reallocate the vector.
    // Entries are erased only in EndFrame, which must not run during a pass.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // This loop finishes before the first Update; a disabled or inactive behaviour gets its
        // Start in the first frame it can run.
        if (!b->started && runnable(b)) {
            b->started = true;
            b->Start();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started && runnable(b)) b->Update();
    }
    // Counted again, so sequences of behaviours created earlier in this frame tick at once.
    // Disabled or inactive behaviours tick too; only dead ones are skipped.
    const size_t m = behaviours_.size();
    for (size_t i = 0; i < m; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->IsAlive()) b->TickSequences();
    }
    const size_t k = animators_.size();
    for (size_t i = 0; i < k; ++i) {
        Animator* a = animators_[i];
        if (a->IsAlive() && a->enabled && a->gameObject->ActiveInHierarchy()) a->Tick(dt);
    }
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started && runnable(b)) b->LateUpdate();
    }
}

void World::RunGui() {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started && b->IsAlive() && b->enabled && b->gameObject->ActiveInHierarchy()) b->OnGUI();
    }
}

void World::EndFrame() {
    // Removals requested during the frame; one may request more, so loop until none are left.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> list;
        list.swap(pendingDestroy_);
        // An earlier entry may have taken this one along as its child.
        for (GameObject* obj : list)
            if (obj->IsAlive()) DestroyImmediate(obj);
    }
    // Must come before graveyard_.clear(), or the lists would point to freed components.
    if (dirtyLists_) {
        EraseDead(behaviours_);
        EraseDead(renderers_);
        EraseDead(animators_);
        EraseDead(cameras_);
        dirtyLists_ = false;
    }
    graveyard_.clear();
}

// The first usable camera in the order they were added; null when there is none.
Camera* World::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->IsAlive() && c->enabled && c->gameObject->ActiveInHierarchy()) return c;
    return nullptr;
}
