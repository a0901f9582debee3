#pragma once
// What an SDL event means to the game: pointer and keys into the frame's input, lifecycle and quit
// into the display's events. Both displays read their queue through this.
#include <SDL.h>

#include "platform/backend/Display.h"
#include "platform/backend/InputFrame.h"

void ReadEvent(const SDL_Event& e, InputFrame& input, DisplayEvents& ev);
