#pragma once
// Sound sources found by scene path ("Sounds/Bow") and played or stopped by the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

struct AudioClip {
    std::string name;
    std::vector<uint8_t> bytes;  // the WAV file; empty when loaded for a silent device
    float seconds = 0;
    mutable std::shared_ptr<void> chunk;  // the mixer's copy, made on first play
};

// What the backend offers: the window backend mixes real sound, the headless one keeps time only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns a voice handle (>= 0) or -1.
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // False for a device that only keeps time: it is handed clips without their sound.
    virtual bool Audible() const { return true; }
    // The app left the screen (true) or came back: every voice holds still, and goes on from there.
    virtual void Pause(bool /*paused*/) {}
    // Short of memory: lets go of the decoded sounds no voice is playing (decoded again when next
    // played). Returns how many went.
    virtual int ReleaseIdle() { return 0; }
};

class AudioSource : public Behaviour {
public:
    COMPONENT(AudioSource)
    std::string clipPath;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;
    void Describe(Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Times Play was called: lets tests and the headless runner see what would be heard.
    int playCount = 0;

private:
    int voice_ = -1;
};

namespace Audio {
AudioDevice& Device();
void SetDevice(AudioDevice* device);  // nullptr: silent
}  // namespace Audio
