#pragma once
// What an SDL event means to the game: pointer, keys and gamepads into the frame's input, lifecycle
// and quit into the display's events. Both displays read their queue through this.
#include <SDL.h>

#include "platform/backend/Display.h"
#include "platform/backend/InputFrame.h"

void ReadEvent(const SDL_Event& e, InputFrame& input, DisplayEvents& ev);
// Closes the controllers opened as they were plugged in (before SDL shuts down).
void ClosePads();
