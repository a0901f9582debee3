#include "platform/Audio.h"

#include "platform/Resources.h"
#include "platform/Time.h"

namespace {
// Silent device: keeps time so "is it still playing" has the same answer as with sound.
class SilentDevice : public AudioDevice {
public:
    int Play(const AudioClip& clip, bool loop, float) override {
        voices_.push_back({Time::FrameCount(), loop ? -1 : static_cast<int>(clip.seconds * 30 + 0.5f), true});
        return static_cast<int>(voices_.size()) - 1;
    }
    void Stop(int voice) override {
        if (voice >= 0 && voice < static_cast<int>(voices_.size()))
            voices_[static_cast<size_t>(voice)].on = false;
    }
    bool Audible() const override { return false; }
    bool IsPlaying(int voice) const override {
        if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
        const Voice& v = voices_[static_cast<size_t>(voice)];
        return v.on && (v.frames < 0 || Time::FrameCount() - v.start < v.frames);
    }

private:
    struct Voice {
        int start, frames;
        bool on;
    };
    std::vector<Voice> voices_;
};

SilentDevice& Silent() {
    static SilentDevice d;
    return d;
}
AudioDevice* g_device = nullptr;
}  // namespace

namespace Audio {
AudioDevice& Device() {
    return g_device ? *g_device : Silent();
}
void SetDevice(AudioDevice* device) {
    g_device = device;
}
}  // namespace Audio

void AudioSource::Describe(Fields& f) {
    f.Field("clip", clipPath);
    f.Field("loop", loop);
    f.Field("volume", volume);
    f.Field("playOnAwake", playOnAwake);
}

void AudioSource::Awake() {
    // The sound is read from its file when it first plays: a scene full of sources opens none of them.
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Play() {
    ++playCount;
    // A silent run reads only a sound's length; a device that plays it wants the whole clip, even
    // one this source took while the run was silent.
    const bool audible = Audio::Device().Audible();
    if (clip && audible && clip->bytes.empty() && !clipPath.empty()) clip.reset();
    if (!clip && !clipPath.empty()) clip = Resources::LoadClip(clipPath, audible);
    if (!clip) return;
    Stop();
    voice_ = Audio::Device().Play(*clip, loop, volume);
}

void AudioSource::Stop() {
    if (voice_ >= 0) Audio::Device().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::IsPlaying() const {
    return voice_ >= 0 && Audio::Device().IsPlaying(voice_);
}
