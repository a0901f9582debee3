#pragma once
// The scene graph of the running process: owns every scene object, runs the per-frame passes in
// creation order and removes objects safely, at once or at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Component;
class Behaviour;
class Renderer;
class Animator;
class Camera;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to; the most recently constructed one.
    static World& Current();
    static bool HasCurrent();

    GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Removal at the end of the frame (the object keeps working until then).
    void Destroy(GameObject* obj);
    // Removal now: the object and its children leave the scene at once and never run again; their
    // memory is released at the end of the frame, so callers up the stack stay safe.
    void DestroyImmediate(GameObject* obj);

    // Finds an object by path from the roots ("Sounds/Bow", "/HUD/Aptitudes/Mana").
    GameObject* Find(std::string_view path) const;
    const std::vector<GameObject*>& Roots() const { return roots_; }
    void DontDestroyOnLoad(GameObject* obj);
    // Removes every root that is not kept across scene switches.
    void ClearScene();
    void Clear();  // everything, persistent objects too

    // One frame of game logic: Start, Update, timed sequences, animation, LateUpdate.
    void RunLogic(float dt);
    void RunGui();
    // End of frame: pending removals, then release of removed objects.
    void EndFrame();

    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }
    Camera* MainCamera() const;
    size_t ObjectCount() const { return objects_.size(); }

    // Wiring used by GameObject and the template builder.
    void OnComponentAdded(Component* c);
    // While > 0, new components wait for Awake until the tree being built is complete.
    int buildDepth = 0;
    std::vector<Component*> pendingAwake;
    void FlushAwake();
    void Detach(GameObject* obj);
    void Attach(GameObject* obj, GameObject* parent);

private:
    void Kill(GameObject* obj);
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Renderer*> renderers_;
    std::vector<Animator*> animators_;
    std::vector<Camera*> cameras_;
    int nextCreation_ = 0;
    int nextComponent_ = 0;
    bool dirtyLists_ = false;
    World* previous_ = nullptr;
};
