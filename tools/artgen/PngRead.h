#pragma once
// Reads back the pictures artgen itself wrote (8-bit RGBA, unfiltered rows) with their sprite
// sidecar, for the review sheets. Not a general PNG reader.
#include <optional>
#include <string>

#include "Canvas.h"
#include "Output.h"

struct LoadedSprite {
    Canvas canvas{1, 1};
    SpriteMeta meta;
};
std::optional<LoadedSprite> ReadSprite(const std::string& pathWithoutExtension);
