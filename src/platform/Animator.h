#pragma once
// Sprite animation: a controller of named states, each a list of frames at a rate, looping or not,
// with events at given frames that call named operations of the object's behaviours.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"

struct AnimEvent {
    int frame = 0;
    std::string call;
    MessageArg arg;
};

struct AnimState {
    std::string name;
    std::vector<std::shared_ptr<SpriteAsset>> frames;
    float fps = 10;
    bool loop = true;
    std::vector<AnimEvent> events;  // sorted by frame
};

struct AnimController {
    std::string name;  // last segment of its resource path ("Chest3")
    std::string path;
    std::string defaultState;
    std::map<std::string, AnimState, std::less<>> states;
    const AnimState* Find(std::string_view state) const;
};

class Animator : public Component {
public:
    COMPONENT(Animator)
    std::shared_ptr<AnimController> controller;
    float speed = 1;
    bool enabled = true;
    void Describe(Fields& f) override;
    void Awake() override;

    void SetController(std::shared_ptr<AnimController> c);
    // Plays a state by name. Playing the state already playing keeps its time, as game code asks
    // for the same state every frame; restart forces frame 0.
    void Play(std::string_view state, bool restart = false);
    const std::string& CurrentState() const { return state_ ? state_->name : empty_; }
    bool IsPlaying(std::string_view state) const { return state_ && state_->name == state; }
    int CurrentFrame() const;
    // True once a non-looping state has shown its last frame.
    bool Finished() const;

    // One frame of playback: dt seconds times the speed factor.
    void Tick(float dt);

private:
    void ShowFrame();
    std::string controllerPath_;
    const AnimState* state_ = nullptr;
    float time_ = 0;
    long lastFrame_ = -1;  // absolute frame index last shown (counts across loops)
    unsigned serial_ = 0;  // bumps at every Play, so events stop when a handler switches state
    std::string empty_;
};
