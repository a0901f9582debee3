#pragma once
#include <memory>

#include "platform/Audio.h"

// Real sound through SDL_mixer; nullptr when no audio device can be opened.
std::unique_ptr<AudioDevice> MakeMixerAudio();
