#include "platform/backend/SdlEvents.h"

namespace {
Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // the Android back key
        case SDLK_i:
            return Key::I;
        case SDLK_c:
            return Key::C;
        case SDLK_h:
            return Key::H;
        case SDLK_m:
            return Key::M;
        case SDLK_1:
            return Key::Num1;
        case SDLK_2:
            return Key::Num2;
        case SDLK_3:
            return Key::Num3;
        case SDLK_4:
            return Key::Num4;
        case SDLK_5:
            return Key::Num5;
        case SDLK_6:
            return Key::Num6;
        case SDLK_7:
            return Key::Num7;
        case SDLK_8:
            return Key::Num8;
        default:
            return Key::None;
    }
}
}  // namespace

void ReadEvent(const SDL_Event& e, InputFrame& input, DisplayEvents& ev) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            ev.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            ev.enteredBackground = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            ev.enteredForeground = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.Down({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) input.Up();
            break;
        case SDL_MOUSEMOTION:
            input.Move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) {
                Key k = MapKey(e.key.keysym.sym);
                if (k != Key::None) input.KeyDown(k);
            }
            break;
        default:
            break;
    }
}
