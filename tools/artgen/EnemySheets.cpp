// Every enemy kind, drawn from its body plan with its own colours, size and features: sheets
// "Art/Enemies/<name>" with controllers "Animation/Enemies/<name>" holding the states the enemy plays
// (standing, walking, attacking, hit, dead; the dragon's fire) in both facings.
#include <functional>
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

// One row of the enemy table: the name becomes part of both output paths, so it must be unique,
// and the paint function is all that the sheet code knows about the body plan.
struct Kind {
    // Only the pointer is held, so the text must outlive the row; string literals do.
    const char* name;
    int w, h;
    float scale;
    // Changes nothing in the drawing: it makes the attack send "Shoot" instead of "Strike".
    bool ranged = false;
    // Adds the fire clips.
    bool dragon = false;
    // Called once per frame, possibly while other kinds are painted on other threads, so it must
    // not change shared state.
    std::function<void(const ArtKit::Pen&, const Frame&)> paint;
};

// Fills what every humanoid needs. Extras such as wraps, bones or wings are set on the result by
// the caller.
EnemyArt::Humanoid Man(uint32_t skin, uint32_t cloth, uint32_t accent, uint32_t eye, EnemyArt::Head head,
                       EnemyArt::Weapon weapon, float bulk = 1) {
    EnemyArt::Humanoid h;
    h.skin = Hex(skin), h.cloth = Hex(cloth), h.accent = Hex(accent), h.eye = Hex(eye);
    h.head = head, h.weapon = weapon, h.bulk = bulk;
    return h;
}
// Alpha thins the body and belly but not the eye, so the ghost at 0.72 keeps a clear gaze.
EnemyArt::Beast Beast(uint32_t body, uint32_t belly, uint32_t eye, float alpha = 1) {
    EnemyArt::Beast b;
    b.body = Hex(body, alpha), b.belly = Hex(belly, alpha), b.eye = Hex(eye);
    return b;
}

Kind Humanoid(const char* name, EnemyArt::Humanoid h, float scale = 1, bool ranged = false) {
    // The square canvas grows with the scale, and by another 15 percent for bulk above 1.3. Scale
    // 1.1 with bulk 1.6 gives 141.68, cut to 141.
    const int size = static_cast<int>(112 * scale * (h.bulk > 1.3f ? 1.15f : 1.f));
    // The description is copied into the function, since the parameter is gone once this returns.
    // For the same reason, flags must be set before the call: later changes to the caller's copy
    // have no effect.
    return {name, size, size, scale, ranged, false, [h](const ArtKit::Pen& p, const Frame& f) {
                EnemyArt::DrawHumanoid(p, f, h);
            }};
}

// Canvas sizes for the animals are given by hand, so a larger scale or a longer reach needs a
// larger width and height beside it.
std::vector<Kind> Kinds() {
    using EnemyArt::Head;
    using EnemyArt::Weapon;
    std::vector<Kind> k;
    // Desert.
    k.push_back(Humanoid("Chacal", Man(0xc0904f, 0xe6dcc0, 0xd8a838, 0xff3020, Head::Jackal, Weapon::Sword)));
    {
        auto m = Man(0xd6cdae, 0xc9bd98, 0x8a7a58, 0x70ff70, Head::Wrapped, Weapon::Claws);
        m.wraps = true;
        k.push_back(Humanoid("Mummy", m));
    }
    k.push_back({"Beetle", 112, 80, 1.5f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawBug(p, f, Beast(0x1d5868, 0x2e8ea6, 0xff3030), EnemyArt::Bug::Beetle);
                 }});
    k.push_back({"Spitter", 104, 94, 1.3f, true, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawSpitter(p, f, Beast(0x3a7a2a, 0x8cc040, 0xffe020));
                 }});
    k.push_back({"Snake", 112, 88, 1.4f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawSnake(p, f, Beast(0xc8a050, 0xeadaa0, 0xff2020), false);
                 }});
    k.push_back({"Scorpion", 124, 90, 1.4f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawBug(p, f, Beast(0x8a6a30, 0xb89a58, 0x200000), EnemyArt::Bug::Scorpion);
                 }});
    // Meadow dungeons.
    k.push_back({"Ghost", 96, 96, 1, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawGhost(p, f, Beast(0xd0e4ff, 0xffffff, 0x102040, 0.72f));
                 }});
    k.push_back(
        Humanoid("Zombie", Man(0x7a9a5a, 0x5a4a3a, 0x3a2a1a, 0xff2020, Head::Round, Weapon::Claws, 1.05f)));
    {
        auto m = Man(0xe8e0c8, 0xe8e0c8, 0x6a6a78, 0xff3020, Head::Skull, Weapon::Sword);
        m.bones = true, m.shield = true;
        k.push_back(Humanoid("SkeletWarrior", m));
    }
    {
        auto m = Man(0xdcd4bc, 0xdcd4bc, 0x6a5030, 0xffa020, Head::Skull, Weapon::Bow);
        m.bones = true;
        k.push_back(Humanoid("BowSkel", m, 1, true));
    }
    k.push_back({"Viper", 112, 100, 1.4f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawSnake(p, f, Beast(0x3a8a3a, 0xa8d888, 0xffe020), true);
                 }});
    k.push_back({"Spider", 134, 100, 1.4f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawBug(p, f, Beast(0x2a2030, 0xb02020, 0xff2020), EnemyArt::Bug::Spider);
                 }});
    // Tundra caves.
    k.push_back({"Bat", 104, 94, 1.3f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawBat(p, f, Beast(0x54445a, 0x7a6a70, 0xff3030));
                 }});
    k.push_back(Humanoid("IceDaemon",
                         Man(0x7ab8e0, 0x3a6a9a, 0xc0f0ff, 0xe0ffff, Head::Horned, Weapon::Claws, 1.2f)));
    k.push_back(
        Humanoid("Ogre", Man(0x7a8a4a, 0x6a4a2a, 0x4a3018, 0xffe020, Head::Brute, Weapon::Club, 1.6f), 1.1f));
    {
        auto m = Man(0x1a1a2a, 0x161624, 0x4a2a6a, 0xff3030, Head::Hood, Weapon::Claws);
        m.ghost = true;
        // Man takes no alpha, so it is set on the finished colours; accent and eyes keep theirs.
        m.skin.a = m.cloth.a = 0.82f;
        k.push_back(Humanoid("Shadow", m));
    }
    {
        auto m = Man(0xd0d8e8, 0xd0d8e8, 0x5a6a8a, 0x40a0ff, Head::Skull, Weapon::Sword);
        m.bones = true;
        k.push_back(Humanoid("Skelet", m));
    }
    k.push_back({"Wolf", 120, 90, 1.25f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawWolf(p, f, Beast(0x8a8a92, 0xd0d0d0, 0xffe020));
                 }});
    // Volcanic lands.
    k.push_back({"FireSpider", 134, 100, 1.4f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawBug(p, f, Beast(0xc43a10, 0xffb020, 0xffff80), EnemyArt::Bug::Spider);
                 }});
    {
        auto m = Man(0x4a3a34, 0x3a2a26, 0xff7a20, 0xffa020, Head::Brute, Weapon::Orb, 1.5f);
        m.cracks = true;
        k.push_back(Humanoid("LavaTroll", m, 1.1f, true));
    }
    {
        auto m = Man(0xb02a20, 0x401010, 0x601818, 0xffe020, Head::Horned, Weapon::Claws, 1.2f);
        m.wings = true;
        k.push_back(Humanoid("Daemon", m));
    }
    {
        auto m = Man(0x5a4a40, 0x5a4a40, 0xff6a10, 0xffa020, Head::Skull, Weapon::Sword);
        m.bones = true, m.flames = true;
        k.push_back(Humanoid("FireSkelet", m));
    }
    k.push_back({"BlackWolf", 140, 100, 1.35f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     // The mane is not among the arguments of Beast, so the value is completed
                     // here before drawing.
                     auto b = Beast(0x222226, 0x444450, 0xff2020);
                     b.mane = true;
                     EnemyArt::DrawWolf(p, f, b);
                 }});
    k.push_back({"FireScorpion", 124, 90, 1.4f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawBug(p, f, Beast(0xc84a10, 0xffa040, 0xffff60), EnemyArt::Bug::Scorpion);
                 }});
    // Bosses.
    k.push_back({"BeetleQueen", 200, 150, 1.6f, false, false, [](const ArtKit::Pen& p, const Frame& f) {
                     // The pen scale of 1.6 is separate from the 1.6 that DrawBug applies to its
                     // queen, so tuning her size means looking at both.
                     EnemyArt::DrawBug(p, f, Beast(0x1f5a2a, 0x6aa040, 0xff2020), EnemyArt::Bug::Queen);
                 }});
    {
        auto m = Man(0xe8e0c8, 0xe8e0c8, 0x6a2a8a, 0xff2040, Head::Skull, Weapon::Sword, 1.3f);
        m.bones = true, m.crown = true, m.cape = true;
        k.push_back(Humanoid("SkeletKing", m, 1.5f));
    }
    k.push_back({"Dragon", 448, 192, 1.6f, false, true, [](const ArtKit::Pen& p, const Frame& f) {
                     EnemyArt::DrawDragon(p, f, Beast(0x2a5a7a, 0x8ac0d0, 0xffe020));
                 }});
    {
        auto m = Man(0x8a1010, 0x200808, 0x400a0a, 0xffe020, Head::Horned, Weapon::Sword, 1.6f);
        m.wings = true;
        k.push_back(Humanoid("Diable", m, 1.5f));
    }
    return k;
}

// Draws all clips of one kind into a single sheet, then writes the sheet and the controller that
// refers to it. The clips hold indices into the sheet, so both must come from the same run.
void PaintKind(Output& out, const Kind& k) {
    // The pivot sits at mid-width, 14 pixels above the bottom, given as a fraction: 0.125 for a
    // height of 112. The pen origin below uses the same point, and the two must change together or
    // the feet leave the ground.
    ArtKit::Sheet sheet(k.w, k.h, 0.5f, 14.f / static_cast<float>(k.h), 75);
    std::vector<Clip> clips;
    // Paints n frames of one act and returns their sheet indices in playing order. Each frame gets
    // a fresh transparent canvas, which is moved into the sheet and must not be used afterwards.
    auto frames = [&](Act a, int n, bool back) {
        std::vector<int> ids;
        for (int f = 0; f < n; ++f) {
            Canvas c(k.w, k.h);
            c.Fill({0, 0, 0, 0});
            ArtKit::Pen pen{c, static_cast<float>(k.w) / 2, static_cast<float>(k.h) - 14, back};
            pen.s = k.scale;
            // The frame count goes along with the index, so a painter can work out how far through
            // the act it is.
            k.paint(pen, Frame{a, f, n, back});
            ids.push_back(sheet.Add(std::move(c)));
        }
        return ids;
    };
    // Each facing is painted in full rather than mirrored, because the painters leave out faces
    // and eyes when seen from behind.
    for (bool back : {false, true}) {
        const std::string F = back ? "NW" : "SE";
        clips.push_back({"Stop" + F, frames(Act::Stop, 4, back), 6, true, {}});
        clips.push_back({"Walking" + F, frames(Act::Walk, 6, back), 10, true, {}});
        // Five frames, numbered 0 to 4: the blow lands on frame 3, when the bug and dragon
        // painters are at full reach, and the attack ends on the last. A new frame count needs new
        // event numbers.
        clips.push_back({"Attack" + F,
                         frames(Act::Attack, 5, back),
                         10,
                         false,
                         {{3, k.ranged ? "Shoot" : "Strike"}, {4, "AttackEnd"}}});
        clips.push_back({"Hit" + F, frames(Act::Hit, 3, back), 10, false, {{2, "HitEnd"}}});
        // Here the blow falls on frame 3 of six, while the flames drawn on frames 1 to 4 are
        // showing.
        if (k.dragon)
            clips.push_back(
                {"Fire" + F, frames(Act::Fire, 6, back), 10, false, {{3, "Strike"}, {5, "AttackEnd"}}});
    }
    // Death is drawn once, from the front, so its name has no facing suffix.
    clips.push_back({"Dead", frames(Act::Dead, 4, false), 8, false, {}});
    // The sheet is written under this path and the controller points to it, so both use one
    // string.
    const std::string path = std::string("Art/Enemies/") + k.name;
    sheet.Write(out, path);
    // The starting state must match a clip name built above, here "Stop" with the suffix "SE".
    out.Text(std::string("Animation/Enemies/") + k.name + ".anim.json",
             ArtKit::Controller(path, "StopSE", clips));
}
}  // namespace

ART_PAINTER("actors/enemies") {
    const auto kinds = Kinds();
    // Each kind has its own sheet and file names, so the order in which they finish does not
    // matter. The output is shared by all the workers, and kinds is held by reference, so the loop
    // must be over before this function returns.
    ParallelFor(static_cast<int>(kinds.size()),
                [&](int i) { PaintKind(out, kinds[static_cast<size_t>(i)]); });
}
