// The hero of each class as five layered body parts, each part drawn once per look it can show:
// sheets "Art/Hero/<class>/<part><n>" and their animation controllers "Animation/<class>/<part><n>"
// (the weapon part "Right<weapon><n>"). Every part uses the same frame layout, so the five
// animators stay in step; the chest part carries the animation events.
#include <functional>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "HeroLooks.h"
#include "HeroPose.h"
#include "Parallel.h"

namespace {
using ArtKit::Clip;
using HeroPose::Action;
using HeroPose::Style;

constexpr int kW = 112, kH = 112;
constexpr float kOx = 56, kOy = 96;
// Actors are drawn at 75 pixels per unit: a third taller on the board than their pixels.
constexpr float kPpu = 75;

struct Job {
    std::string classe, part, weapon;  // weapon only for "Right"
    int look;
};

Style StyleOf(const std::string& classe) {
    return classe == "Archer" ? Style::Bow : classe == "Wizard" ? Style::Staff : Style::Blade;
}
float BulkOf(const std::string& classe) {
    return classe == "Warrior" ? 1.15f : 1.f;
}
std::string WeaponOf(const std::string& classe) {
    return classe == "Archer" ? "Bow" : classe == "Wizard" ? "Staff" : "Sword";
}

using PartPainter = std::function<void(const ArtKit::Pen&, const HeroPose::Pose&)>;

// Draws every frame of the layout and returns the clips by name (without the look number).
std::vector<Clip> DrawFrames(ArtKit::Sheet& sheet, Style style, float bulk, const PartPainter& paint,
                             bool events, bool archer) {
    std::vector<Clip> clips;
    auto frames = [&](Action a, int variant, int count, bool back) {
        std::vector<int> ids;
        for (int f = 0; f < count; ++f) {
            Canvas c(kW, kH);
            c.Fill({0, 0, 0, 0});
            ArtKit::Pen pen{c, kOx, kOy, back};
            paint(pen, HeroPose::Make(a, style, variant, f, back, bulk));
            ids.push_back(sheet.Add(std::move(c)));
        }
        return ids;
    };
    const int sets = style == Style::Blade ? 4 : 1;
    for (bool back : {false, true}) {
        const std::string F = back ? "NW" : "SE";
        clips.push_back({"Stop" + F, frames(Action::Stop, 0, HeroPose::kStop, back), 6, true, {}});
        clips.push_back({"Running" + F, frames(Action::Running, 0, HeroPose::kRunning, back), 10, true, {}});
        std::vector<std::vector<int>> attacks;
        for (int v = 0; v < sets; ++v) attacks.push_back(frames(Action::Attack, v, HeroPose::kAttack, back));
        std::vector<std::pair<int, std::string>> hit;
        if (events) hit = {{archer ? 3 : 2, archer ? "Shoot" : "Strike"}, {4, "AttackEnd"}};
        clips.push_back({"Attack" + F, attacks[0], 12, false, hit});
        for (int v = 0; v < 4; ++v)
            clips.push_back(
                {"Attack" + F + std::to_string(v), attacks[static_cast<size_t>(v % sets)], 12, false, hit});
        std::vector<std::pair<int, std::string>> magicEnd, jumpEnd;
        // The spell leaves the hand at the top of the raise; the jump strikes as the feet land.
        if (events) magicEnd = {{3, "Cast"}, {4, "MagicEnd"}}, jumpEnd = {{5, "Cast"}, {5, "MagicEnd"}};
        clips.push_back({"Magic" + F, frames(Action::Magic, 0, HeroPose::kMagic, back), 10, false, magicEnd});
        clips.push_back({"Jump" + F, frames(Action::Jump, 0, HeroPose::kJump, back), 12, false, jumpEnd});
    }
    clips.push_back({"Dead", frames(Action::Dead, 0, HeroPose::kDead, false), 8, false, {}});
    return clips;
}

std::vector<Clip> Numbered(std::vector<Clip> clips, int n) {
    for (Clip& c : clips) c.name += std::to_string(n);
    return clips;
}

void PaintJob(Output& out, const Job& j) {
    const HeroLooks::Who who{j.classe, j.look};
    PartPainter paint;
    if (j.part == "Foots")
        paint = [&](const ArtKit::Pen& p, const HeroPose::Pose& q) { HeroLooks::Foots(p, q, who); };
    else if (j.part == "Chest")
        paint = [&](const ArtKit::Pen& p, const HeroPose::Pose& q) { HeroLooks::Chest(p, q, who); };
    else if (j.part == "Head")
        paint = [&](const ArtKit::Pen& p, const HeroPose::Pose& q) { HeroLooks::Head(p, q, who); };
    else if (j.part == "Left")
        paint = [&](const ArtKit::Pen& p, const HeroPose::Pose& q) { HeroLooks::Left(p, q, who); };
    else
        paint = [&](const ArtKit::Pen& p, const HeroPose::Pose& q) { HeroLooks::Right(p, q, who, j.weapon); };
    const std::string name = j.part + j.weapon + std::to_string(j.look);
    const std::string sheetPath = "Art/Hero/" + j.classe + "/" + name;
    ArtKit::Sheet sheet(kW, kH, kOx / kW, (kH - kOy) / kH, kPpu);
    auto clips = DrawFrames(sheet, StyleOf(j.classe), BulkOf(j.classe), paint, j.part == "Chest",
                            j.classe == "Archer");
    sheet.Write(out, sheetPath);
    // The number the hero appends is the look for every part but an axe, whose looks count from 1.
    const int suffix = j.look;
    out.Text("Animation/" + j.classe + "/" + name + ".anim.json",
             ArtKit::Controller(sheetPath, "StopSE" + std::to_string(suffix), Numbered(clips, suffix)));
}

// A part that shows nothing (no shield, no weapon): one empty frame for every state.
void EmptyPart(Output& out, const std::string& classe, const std::string& name, int n) {
    std::vector<Clip> clips;
    for (const char* F : {"SE", "NW"}) {
        for (const char* s : {"Stop", "Running", "Attack", "Magic", "Jump"})
            clips.push_back({std::string(s) + F, {0}, 1, true, {}});
        for (int v = 0; v < 4; ++v)
            clips.push_back({std::string("Attack") + F + std::to_string(v), {0}, 1, true, {}});
    }
    clips.push_back({"Dead", {0}, 1, true, {}});
    out.Text("Animation/" + classe + "/" + name + ".anim.json",
             ArtKit::Controller("Art/Hero/Empty", "StopSE" + std::to_string(n), Numbered(clips, n)));
}
}  // namespace

ART_PAINTER("actors/hero") {
    ArtKit::Sheet empty(4, 4, 0.5f, 0.5f);
    Canvas blank(4, 4);
    blank.Fill({0, 0, 0, 0});
    empty.Add(blank);
    empty.Write(out, "Art/Hero/Empty");

    std::vector<Job> jobs;
    for (const std::string classe : {"Archer", "Warrior", "Wizard", "Necro"}) {
        for (int n = 1; n <= 8; ++n) {
            jobs.push_back({classe, "Foots", "", n});
            jobs.push_back({classe, "Chest", "", n});
            jobs.push_back({classe, "Head", "", n});
            jobs.push_back({classe, "Right", WeaponOf(classe), n});
            // Only warriors and necromancers carry shields; only warriors axes (looks 1 to 7).
            if ((classe == "Warrior" || classe == "Necro") && n >= 2) jobs.push_back({classe, "Left", "", n});
            if (classe == "Warrior" && n <= 7) jobs.push_back({classe, "Right", "Axe", n});
        }
        EmptyPart(out, classe, "Left1", 1);
        EmptyPart(out, classe, "Right1", 1);
    }
    ParallelFor(static_cast<int>(jobs.size()), [&](int k) { PaintJob(out, jobs[static_cast<size_t>(k)]); });
}
