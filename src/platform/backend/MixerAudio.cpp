#include "platform/backend/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/Log.h"

namespace {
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
        if (!clip.chunk) {
            SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
            Mix_Chunk* c = Mix_LoadWAV_RW(rw, 1);
            if (!c) {
                Log::Once("Audio: cannot decode " + clip.name + ": " + Mix_GetError());
                return -1;
            }
            clip.chunk = std::shared_ptr<void>(c, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
        }
        auto* chunk = static_cast<Mix_Chunk*>(clip.chunk.get());
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return -1;
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        voices_.push_back({channel, chunk, clip.chunk});
        return static_cast<int>(voices_.size()) - 1;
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
        std::shared_ptr<void> keep;
    };
    Voice* Get(int voice) {
        return voice >= 0 && voice < static_cast<int>(voices_.size()) ? &voices_[static_cast<size_t>(voice)]
                                                                      : nullptr;
    }
    // Channels are reused; a voice is ours only while its channel still plays our chunk.
    static bool Owns(const Voice& v) { return Mix_GetChunk(v.channel) == v.chunk; }
    std::vector<Voice> voices_;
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
    Mix_AllocateChannels(32);
    return std::make_unique<MixerAudio>();
}
