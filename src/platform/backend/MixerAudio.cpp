#include "platform/backend/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <memory>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/Log.h"

namespace {
constexpr int kChannels = 32;

// A clip's decoded sound, kept in the clip (AudioClip::chunk) and known here too, so that memory can
// be given back while the clip stays.
struct Decoded {
    Mix_Chunk* chunk = nullptr;
    ~Decoded() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// Without a sound card, ALSA's library writes its own error lines to stderr while SDL probes it
// (nine of them before our one line saying the game plays silently). While the device is opened,
// stderr goes to /dev/null; what went wrong still reaches the log through SDL_GetError.
class QuietStderr {
public:
    QuietStderr() {
#if !defined(_WIN32)
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
#endif
    }
    ~QuietStderr() {
#if !defined(_WIN32)
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

class MixerAudio : public AudioDevice {
public:
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    int Play(const AudioClip& clip, bool loop, float volume) override {
        auto decoded = std::static_pointer_cast<Decoded>(clip.chunk);
        if (!decoded) {
            decoded = std::make_shared<Decoded>();
            clip.chunk = decoded;
            decoded_.push_back(decoded);
        }
        if (!decoded->chunk) {
            SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
            decoded->chunk = Mix_LoadWAV_RW(rw, 1);
            if (!decoded->chunk) {
                Log::Once("Audio: cannot decode " + clip.name + ": " + Mix_GetError());
                return -1;
            }
        }
        int channel = Mix_PlayChannel(-1, decoded->chunk, loop ? -1 : 0);
        if (channel < 0) return -1;
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        voices_.push_back({channel, decoded->chunk, decoded});
        return static_cast<int>(voices_.size()) - 1;
    }
    void Pause(bool paused) override {
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }
    int ReleaseIdle() override {
        std::erase_if(decoded_, [](const std::weak_ptr<Decoded>& w) { return w.expired(); });
        int released = 0;
        for (const auto& w : decoded_) {
            auto d = w.lock();
            if (!d || !d->chunk) continue;
            bool playing = false;  // a paused channel counts as playing
            for (int ch = 0; ch < kChannels && !playing; ++ch)
                playing = Mix_Playing(ch) && Mix_GetChunk(ch) == d->chunk;
            if (playing) continue;
            Mix_FreeChunk(d->chunk);
            d->chunk = nullptr;
            ++released;
        }
        return released;
    }
    void Stop(int voice) override {
        if (Voice* v = Get(voice); v && Owns(*v)) Mix_HaltChannel(v->channel);
    }
    bool IsPlaying(int voice) const override {
        const Voice* v = const_cast<MixerAudio*>(this)->Get(voice);
        return v && Owns(*v) && Mix_Playing(v->channel);
    }

private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
        std::shared_ptr<Decoded> keep;
    };
    Voice* Get(int voice) {
        return voice >= 0 && voice < static_cast<int>(voices_.size()) ? &voices_[static_cast<size_t>(voice)]
                                                                      : nullptr;
    }
    // Channels are reused; a voice is ours only while its channel still plays our chunk.
    static bool Owns(const Voice& v) { return Mix_GetChunk(v.channel) == v.chunk; }
    std::vector<Voice> voices_;
    std::vector<std::weak_ptr<Decoded>> decoded_;
};
}  // namespace

std::unique_ptr<AudioDevice> MakeMixerAudio() {
    bool opened = false;
    {
        QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (!opened) {
        Log::Write(std::string("Audio: no sound device (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<MixerAudio>();
}
