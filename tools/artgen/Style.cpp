#include "Style.h"

#include <array>
#include <string>

namespace {
Rgba H(uint32_t rgb) {
    return Rgba::Hex(rgb);
}

std::array<Style, kLevels> Make() {
    std::array<Style, kLevels> s{};
    // Desert dungeon: warm sandstone halls inside the pyramid, lit by torches.
    s[0] = {0,           Theme::Sandstone, false,       H(0x8a6a42), H(0xb08a58), H(0xcfae78),
            H(0x5a4128), H(0x8c6a40),      H(0xcaa46c), H(0xd9bd88), H(0xe2c98f), H(0xffa040),
            H(0x6e5536), H(0x9a7d55),      H(0x6b4a2b), H(0x2f6f8f), 101};
    // Meadow crypt: grey flagstones, green moss, cold torchlight.
    s[1] = {1,           Theme::Crypt, false,       H(0x4c4f4a), H(0x6a6d66), H(0x878a80),
            H(0x2c2e2b), H(0x4d504c),  H(0x7b7e76), H(0x8a8d84), H(0x557a34), H(0xffb050),
            H(0x4a463c), H(0x6a6352),  H(0x5a4128), H(0x7a1e22), 202};
    // Tundra ice cave: blue-grey rock under frost and snow.
    s[2] = {2,           Theme::Ice,  false,       H(0x5d6e80), H(0x8198ad), H(0xb5c9d9),
            H(0x3c4a58), H(0x4f6275), H(0x8fa8bf), H(0xa9c2d6), H(0xeef6ff), H(0x7fe0ff),
            H(0x6c7f92), H(0x9fb4c6), H(0x4d3b2c), H(0x3b5c8a), 303};
    // Volcanic depths: black basalt, glowing seams of lava.
    s[3] = {3,           Theme::Basalt, false,       H(0x221c1c), H(0x35292a), H(0x4b3a37),
            H(0x120d0d), H(0x2a2222),   H(0x463634), H(0x5a4540), H(0x6b625a), H(0xff6a10),
            H(0x3a2b28), H(0x553d36),   H(0x3a2a22), H(0x8a1a10), 404};
    // Desert camp: rippled sand, sandstone cliffs, striped tents.
    s[4] = {4,           Theme::Sand, true,        H(0xb8904f), H(0xd2ab6a), H(0xe8c98a),
            H(0x9a7444), H(0x8a6238), H(0xc0955c), H(0xd8b47a), H(0xf0dca8), H(0xffa040),
            H(0x9c7a4c), H(0xc4a070), H(0x7a5634), H(0xb8442c), 505};
    // Meadow camp: green grass, earth cliffs, timber houses.
    s[5] = {5,           Theme::Grass, true,        H(0x3f6b26), H(0x5a8a34), H(0x7fae4a),
            H(0x4a3a28), H(0x5b4a36),  H(0x8a7a62), H(0x8e8a78), H(0xe8d86a), H(0xffb050),
            H(0x6b5236), H(0x917352),  H(0x6e4a2a), H(0x8a3a2a), 606};
    // Tundra camp: snowfields, icy cliffs, log cabins.
    s[6] = {6,           Theme::Snow, true,        H(0xaebfd0), H(0xd3e0ec), H(0xf4f8fc),
            H(0x5a6878), H(0x6d7f93), H(0xa0b3c6), H(0xc7d6e4), H(0xffffff), H(0x7fe0ff),
            H(0x8c98a4), H(0xb0bcc8), H(0x5a3f2a), H(0x3e5f8c), 707};
    // Volcanic camp: ash plains, basalt cliffs with lava below, stone huts.
    s[7] = {7,           Theme::Ash,  true,        H(0x3a3330), H(0x4e4541), H(0x655a54),
            H(0x1c1616), H(0x2a2222), H(0x4a3c38), H(0x5d4c46), H(0x8a7a50), H(0xff6a10),
            H(0x2e2624), H(0x4a3e3a), H(0x3a2a22), H(0x7a2418), 808};
    // Ruins of the quest: pale worn marble, ivy, violet runes in moonlight.
    s[8] = {8,           Theme::Ruins, false,       H(0x5e6a66), H(0x7f8c86), H(0xa7b2aa),
            H(0x3a4442), H(0x6c7873),  H(0xa8b4ad), H(0xbcc6bd), H(0x4f7a3c), H(0xb070ff),
            H(0x59645f), H(0x7c8781),  H(0x4a3a2c), H(0x4a2a6a), 909};
    // The nest: amber resin, chitin plates, sickly green glow.
    s[9] = {9,           Theme::Hive, false,       H(0x4a3218), H(0x6b4a22), H(0x8f6a32),
            H(0x2a1a0c), H(0x5a3c1c), H(0x8a6430), H(0x9c7a3c), H(0xc8c060), H(0xb8ff50),
            H(0x5a4020), H(0x7a5a2c), H(0x4a3018), H(0x6a7a2a), 1010};
    return s;
}
}  // namespace

const Style& StyleOf(int level) {
    static const std::array<Style, kLevels> styles = Make();
    return styles[static_cast<size_t>(level < 0 || level >= kLevels ? 0 : level)];
}

const char* LevelFolder(int level) {
    static const std::array<std::string, kLevels> names = [] {
        std::array<std::string, kLevels> n;
        for (int l = 0; l < kLevels; ++l)
            n[static_cast<size_t>(l)] = "Decors/Textures/Level" + std::to_string(l);
        return n;
    }();
    return names[static_cast<size_t>(level < 0 || level >= kLevels ? 0 : level)].c_str();
}
