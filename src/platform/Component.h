#pragma once
// Components hang on scene objects; behaviours are the components with per-frame logic.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

class GameObject;
class Sequence;

class Component : public Object {
public:
    ~Component() override = default;
    GameObject* gameObject = nullptr;
    // The class name the registry knows this component by.
    virtual const char* TypeName() const = 0;
    // Lists the fields a template may set.
    virtual void Describe(Fields&) {}
    // Called once the whole object tree it belongs to has been created and configured.
    virtual void Awake() {}
    virtual void OnDestroy() {}
    template <class T>
    T* GetComponent() const;
};

// The argument an animation event or a message may carry.
struct MessageArg {
    int i = 0;
    float f = 0;
    std::string s;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;
    bool enabled = true;
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Screen overlay drawing (platform/Gui.h), once per drawn frame.
    virtual void OnGUI() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The logical screen changed size (a rotation, a split screen, a folding phone, a resized
    // window), before the frame's logic: whatever was placed for the old size is placed again.
    virtual void OnScreenResized() {}

    // Named operations that animation events and SendMessage may call.
    using Handler = std::function<void(const MessageArg&)>;
    void OnMessage(std::string name, Handler h) { handlers_[std::move(name)] = std::move(h); }
    void OnMessage(std::string name, std::function<void()> h) {
        handlers_[std::move(name)] = [h = std::move(h)](const MessageArg&) { h(); };
    }
    bool Receive(std::string_view name, const MessageArg& arg);
    bool Handles(std::string_view name) const { return handlers_.count(std::string(name)) != 0; }

    // A frame-counted timed sequence owned by this behaviour (stopped when it is removed).
    Sequence& StartSequence();
    void StopAllSequences();
    bool HasRunningSequence() const;
    // Advances this behaviour's sequences by one frame (called by the frame loop).
    void TickSequences();

    bool started = false;
    int creationIndex = 0;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
    std::vector<std::unique_ptr<Sequence>> sequences_;
};

// Declares TypeName() for a component class.
#define COMPONENT(Class)                    \
    const char* TypeName() const override { \
        return #Class;                      \
    }
