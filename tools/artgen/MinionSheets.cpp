// The necromancer's minions, drawn from the enemies' body plan but plainly on the hero's side:
// "Art/Minions/Skelet" is a raised skeleton in rags of the necromancer's violet with green
// grave-light in its eyes, sword and round shield; "Art/Minions/Golem" a hulking figure of grey
// field stone, moss on its shoulders and the same green light in its cracks. Controllers
// "Animation/Minions/<name>" hold standing, walking, attacking (events Strike and AttackEnd) in both
// facings and the death; 75 pixels per unit like every actor.
#include <string>
#include <vector>

#include "ArtKit.h"
#include "EnemyArt.h"
#include "Parallel.h"

namespace {
using ArtKit::Clip;
using ArtKit::Hex;
using EnemyArt::Act;
using EnemyArt::Frame;

struct Minion {
    const char* name;
    int size;
    float scale;
    EnemyArt::Humanoid look;
};

std::vector<Minion> Minions() {
    EnemyArt::Humanoid skelet;
    skelet.skin = Hex(0xeae6d2), skelet.cloth = Hex(0x5a2a78), skelet.accent = Hex(0x8a5ab0);
    skelet.eye = Hex(0x60ff80);
    skelet.head = EnemyArt::Head::Skull, skelet.weapon = EnemyArt::Weapon::Sword;
    skelet.bones = true, skelet.shield = true;

    EnemyArt::Humanoid golem;
    golem.skin = Hex(0x8a8478), golem.cloth = Hex(0x5e6a4a), golem.accent = Hex(0x60ff90);
    golem.eye = Hex(0x80ffa0);
    golem.head = EnemyArt::Head::Brute, golem.weapon = EnemyArt::Weapon::Claws;
    golem.bulk = 1.7f, golem.cracks = true;
    return {{"Skelet", 112, 1, skelet}, {"Golem", 150, 1.15f, golem}};
}

void Paint(Output& out, const Minion& m) {
    ArtKit::Sheet sheet(m.size, m.size, 0.5f, 14.f / static_cast<float>(m.size), 75);
    std::vector<Clip> clips;
    auto frames = [&](Act a, int n, bool back) {
        std::vector<int> ids;
        for (int f = 0; f < n; ++f) {
            Canvas c(m.size, m.size);
            c.Fill({0, 0, 0, 0});
            ArtKit::Pen pen{c, static_cast<float>(m.size) / 2, static_cast<float>(m.size) - 14, back};
            pen.s = m.scale;
            EnemyArt::DrawHumanoid(pen, Frame{a, f, n, back}, m.look);
            ids.push_back(sheet.Add(std::move(c)));
        }
        return ids;
    };
    for (bool back : {false, true}) {
        const std::string F = back ? "NW" : "SE";
        clips.push_back({"Stop" + F, frames(Act::Stop, 4, back), 6, true, {}});
        clips.push_back({"Walking" + F, frames(Act::Walk, 6, back), 10, true, {}});
        clips.push_back(
            {"Attack" + F, frames(Act::Attack, 5, back), 10, false, {{3, "Strike"}, {4, "AttackEnd"}}});
    }
    clips.push_back({"Dead", frames(Act::Dead, 4, false), 8, false, {}});
    const std::string path = std::string("Art/Minions/") + m.name;
    sheet.Write(out, path);
    out.Text(std::string("Animation/Minions/") + m.name + ".anim.json",
             ArtKit::Controller(path, "StopSE", clips));
}
}  // namespace

ART_PAINTER("actors/minions") {
    const auto minions = Minions();
    ParallelFor(static_cast<int>(minions.size()),
                [&](int i) { Paint(out, minions[static_cast<size_t>(i)]); });
}
