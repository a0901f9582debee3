# The phone build's libraries, compiled with the NDK from the pinned release sources the Gradle
# project checks and unpacks (android/third-party.properties) into STONECRAWL_THIRD_PARTY/<name>.
# SDL and its companions become the shared libraries SDL's activity loads by name; the JSON library
# is headers only.
set(STONECRAWL_THIRD_PARTY "" CACHE PATH "Unpacked sources of SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, nlohmann_json")
foreach(dep sdl2 sdl2_image sdl2_ttf sdl2_mixer nlohmann_json)
  if(NOT EXISTS ${STONECRAWL_THIRD_PARTY}/${dep}/CMakeLists.txt)
    message(FATAL_ERROR "No ${dep} sources in STONECRAWL_THIRD_PARTY (${STONECRAWL_THIRD_PARTY}); "
                        "the Gradle task fetchThirdParty unpacks them (docs/android.md)")
  endif()
endforeach()

# Their options are cache entries (the projects predate CMake's normal-variable override policy).
macro(stonecrawl_off)
  foreach(opt ${ARGN})
    set(${opt} OFF CACHE BOOL "" FORCE)
  endforeach()
endmacro()

set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS ON CACHE BOOL "" FORCE)  # the companions' own switch; the game's libraries say STATIC
stonecrawl_off(SDL_STATIC SDL_TEST SDL_TESTS SDL_INSTALL_TESTS)
add_subdirectory(${STONECRAWL_THIRD_PARTY}/sdl2 third-party/sdl2)

# Pictures are PNGs, read with SDL_image's own decoder.
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
stonecrawl_off(SDL2IMAGE_VENDORED SDL2IMAGE_SAMPLES SDL2IMAGE_TESTS SDL2IMAGE_INSTALL SDL2IMAGE_AVIF
               SDL2IMAGE_JXL SDL2IMAGE_TIF SDL2IMAGE_WEBP)
add_subdirectory(${STONECRAWL_THIRD_PARTY}/sdl2_image third-party/sdl2_image)

# FreeType from the release's own copy; no text shaping.
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
stonecrawl_off(SDL2TTF_HARFBUZZ SDL2TTF_SAMPLES SDL2TTF_INSTALL)
add_subdirectory(${STONECRAWL_THIRD_PARTY}/sdl2_ttf third-party/sdl2_ttf)

# Sounds and music are WAV, which SDL_mixer reads itself: no codec library, no external player.
stonecrawl_off(SDL2MIXER_VENDORED SDL2MIXER_SAMPLES SDL2MIXER_INSTALL SDL2MIXER_CMD SDL2MIXER_FLAC SDL2MIXER_MOD
               SDL2MIXER_MP3 SDL2MIXER_MIDI SDL2MIXER_OPUS SDL2MIXER_VORBIS SDL2MIXER_WAVPACK SDL2MIXER_GME)
add_subdirectory(${STONECRAWL_THIRD_PARTY}/sdl2_mixer third-party/sdl2_mixer)

stonecrawl_off(JSON_BuildTests JSON_Install)
add_subdirectory(${STONECRAWL_THIRD_PARTY}/nlohmann_json third-party/nlohmann_json)
