package com.stonecrawl.game;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, loading the game's libraries. The game's window is fullscreen on
 * Android, so SDL keeps the system bars hidden (immersive, back for a moment on a swipe) and lays the
 * picture into the display cutout on the short edges.
 */
public class StonecrawlActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        // In load order: each library after those it links against; libmain.so holds SDL_main.
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
