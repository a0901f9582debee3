#include "platform/backend/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <memory>
#include <type_traits>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "platform/Log.h"

namespace {
constexpr int kChannels = 32;

// The mixer's functions the game calls. On a desktop the library is opened when sound is first
// wanted: it brings a dozen libraries of its own (MIDI synthesis, sound servers), which a run
// without sound would otherwise map, relocate and keep resident from the first instant. A phone's
// package loads it with the game (the activity's library list), so there it is linked.
struct MixApi {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
};

#if defined(__linux__) && !defined(__ANDROID__)
#define MIX_TAKE(member, fn) take(m.member, #fn)
#else
#define MIX_TAKE(member, fn) take(m.member, &fn)
#endif

// The table, or nullptr (logged) when the library or one of its functions is missing.
const MixApi* Mixer() {
    static const MixApi* api = []() -> const MixApi* {
        static MixApi m;
        bool all = true;
#if defined(__linux__) && !defined(__ANDROID__)
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            Log::Write(std::string("Audio: cannot open the mixer library (") + dlerror() + ")");
            return nullptr;
        }
        auto take = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn != nullptr;
        };
#else
        auto take = [](auto& fn, auto linked) { fn = linked; };
#endif
        MIX_TAKE(OpenAudio, Mix_OpenAudio);
        MIX_TAKE(AllocateChannels, Mix_AllocateChannels);
        MIX_TAKE(CloseAudio, Mix_CloseAudio);
        MIX_TAKE(LoadWAV_RW, Mix_LoadWAV_RW);
        MIX_TAKE(FreeChunk, Mix_FreeChunk);
        MIX_TAKE(PlayChannelTimed, Mix_PlayChannelTimed);
        MIX_TAKE(Volume, Mix_Volume);
        MIX_TAKE(HaltChannel, Mix_HaltChannel);
        MIX_TAKE(Pause, Mix_Pause);
        MIX_TAKE(Resume, Mix_Resume);
        MIX_TAKE(Playing, Mix_Playing);
        MIX_TAKE(GetChunk, Mix_GetChunk);
        if (!all) Log::Write("Audio: the mixer library lacks a function the game calls");
        return all ? &m : nullptr;
    }();
    return api;
}
#undef MIX_TAKE

// Only reached once MakeMixerAudio found the table.
const MixApi& M() {
    return *Mixer();
}

// A clip's decoded sound, kept in the clip (AudioClip::chunk) and known here too, so that memory can
// be given back while the clip stays.
struct Decoded {
    Mix_Chunk* chunk = nullptr;
    ~Decoded() {
        if (chunk) M().FreeChunk(chunk);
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
        M().HaltChannel(-1);
        M().CloseAudio();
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
            decoded->chunk = M().LoadWAV_RW(rw, 1);
            if (!decoded->chunk) {
                Log::Once("Audio: cannot decode " + clip.name + ": " + Mix_GetError());
                return -1;
            }
        }
        int channel = M().PlayChannelTimed(-1, decoded->chunk, loop ? -1 : 0, -1);
        if (channel < 0) return -1;
        M().Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        voices_.push_back({channel, decoded->chunk, decoded});
        return static_cast<int>(voices_.size()) - 1;
    }
    void Pause(bool paused) override {
        if (paused)
            M().Pause(-1);
        else
            M().Resume(-1);
    }
    int ReleaseIdle() override {
        std::erase_if(decoded_, [](const std::weak_ptr<Decoded>& w) { return w.expired(); });
        int released = 0;
        for (const auto& w : decoded_) {
            auto d = w.lock();
            if (!d || !d->chunk) continue;
            bool playing = false;  // a paused channel counts as playing
            for (int ch = 0; ch < kChannels && !playing; ++ch)
                playing = M().Playing(ch) && M().GetChunk(ch) == d->chunk;
            if (playing) continue;
            M().FreeChunk(d->chunk);
            d->chunk = nullptr;
            ++released;
        }
        return released;
    }
    void Stop(int voice) override {
        if (Voice* v = Get(voice); v && Owns(*v)) M().HaltChannel(v->channel);
    }
    bool IsPlaying(int voice) const override {
        const Voice* v = const_cast<MixerAudio*>(this)->Get(voice);
        return v && Owns(*v) && M().Playing(v->channel);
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
    static bool Owns(const Voice& v) { return M().GetChunk(v.channel) == v.chunk; }
    std::vector<Voice> voices_;
    std::vector<std::weak_ptr<Decoded>> decoded_;
};
}  // namespace

std::unique_ptr<AudioDevice> MakeMixerAudio() {
    if (!Mixer()) {
        Log::Write("Audio: playing silently");
        return nullptr;
    }
    bool opened = false;
    {
        QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && M().OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (!opened) {
        Log::Write(std::string("Audio: no sound device (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    M().AllocateChannels(kChannels);
    return std::make_unique<MixerAudio>();
}
