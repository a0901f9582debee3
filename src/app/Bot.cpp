#include "app/Bot.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "actors/PlayerManager.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "world/Board.h"
#include "world/StageGrid.h"

namespace Bot {
namespace {
// Frames the bot keeps after one enemy, chest or item before giving it up for the stage.
constexpr int kGoalFrames = 150;
// Out of 100 decisions with targets in the world, how many take one rather than a step of the way.
constexpr int kPlayShare = 65;
// Frames on one cell, with no target, after which the hero is sent a step aside.
constexpr int kStillFrames = 60;
}  // namespace

Runner::Runner(Platform& platform, const Options& options)
    : platform_(platform), options_(options), rng_(options.seed) {}

bool Runner::AfterFrame() {
    ++frame_;
    NoticeStage();
    // Time on the inventory screen is the player's, not the game's: the hang clock stops there (a
    // hero of a high debug level spends thousands of points one tap at a time).
    if (RunningStage::Bag() && RunningStage::Bag()->IsOpen()) ++changedAt_;
    if (options_.stages > 0 && stagesPlayed_ >= options_.stages) return false;
    if (frame_ - changedAt_ > options_.hangFrames) {
        hung_ = true;
        const std::string line = "bot: hang: no stage change in " + std::to_string(options_.hangFrames) +
                                 " frames on " + where_ + " (frame " + std::to_string(frame_) +
                                 "): " + DescribeWay();
        Log::Write(line);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        return false;
    }
    if (frame_ % options_.every == 0) Decide();
    return true;
}

void Runner::NoticeStage() {
    const std::string& scene = Scenes::ActiveName();
    const bool game =
        scene == "Game" && RunningStage::StageBoard() && RunningStage::StageBoard()->boardHolder;
    const std::string where = game ? "stage " + std::to_string(GlobalVars::CurrentStage) : "scene " + scene;
    if (game) {
        // Cells the hero crossed, so a run can tell it moved.
        const StageGrid::Cell c = StageGrid::HeroCell(RunningStage::StageBoard()->boardHolder->Position());
        if (c.i != lastI_ || c.j != lastJ_) {
            ++cellsWalked_;
            movedAt_ = frame_;
        }
        lastI_ = c.i, lastJ_ = c.j;
    }
    if (where == where_) return;
    // A scene that has just started may show a stage for a frame before it sets its own (the end
    // scene's Continue starts the game scene on stage 0, then the next cycle's stage): a change
    // counts once it has held for a frame.
    if (where != pending_) {
        pending_ = where;
        return;
    }
    const bool first = where_.empty();
    where_ = where;
    if (!game) return;  // the end scene between two cycles is no stage
    changedAt_ = frame_;
    givenUp_.clear();
    goal_ = 0;
    if (!first) ++stagesPlayed_;
    highest_ = std::max(highest_, GlobalVars::CurrentStage);
    std::printf("bot: %s (stages played %d, frame %d)\n", where.c_str(), stagesPlayed_, frame_);
    std::fflush(stdout);
}

void Runner::Tap(Vec2 s) {
    platform_.AddScriptLine(std::to_string(Time::FrameCount()) + " tap " +
                            std::to_string(static_cast<int>(s.x)) + " " +
                            std::to_string(static_cast<int>(s.y)));
    ++taps_;
}

void Runner::Decide() {
    // What each kind offers now, by tier.
    struct Offer {
        const Kind* kind;
        Target target;
    };
    std::vector<Offer> answers, play, way, aside;
    std::vector<Target> found;
    for (const Kind& k : Kinds()) {
        found.clear();
        k.find(found);
        for (const Target& t : found) {
            if (k.tier == Tier::Play && givenUp_.count(t.id)) continue;
            (k.tier == Tier::Answer ? answers
             : k.tier == Tier::Play ? play
             : k.tier == Tier::Way  ? way
                                    : aside)
                .push_back({&k, t});
        }
    }
    auto take = [&](const Offer& o) {
        Tap(o.target.screen);
        ++tapsByKind_[o.kind->name];
    };
    if (!answers.empty()) {
        take(answers[static_cast<size_t>(rng_.Next(static_cast<int>(answers.size())))]);
        return;
    }
    const PlayerManager* hero = RunningStage::Hero();
    if (!hero || Scenes::ActiveName() != "Game" || hero->IsDead() || GlobalVars::IsPaused()) return;

    // Standing still with nothing to fight: something the map does not show is in the way.
    if (frame_ - movedAt_ > kStillFrames && !hero->GetCible() && !aside.empty()) {
        take(aside[static_cast<size_t>(rng_.Next(static_cast<int>(aside.size())))]);
        movedAt_ = frame_;
        return;
    }
    // Keep to the goal while it is there and not overdue; the hero already on it needs no tap.
    if (goal_) {
        const Offer* still = nullptr;
        for (const Offer& o : play)
            if (o.target.id == goal_) still = &o;
        if (still && frame_ - goalSince_ <= kGoalFrames) {
            if (hero->GetCible() != still->target.actor || !still->target.actor) take(*still);
            return;
        }
        // Overdue, or no longer offered: a chest, an item or the exit that drops out of the offers
        // while the hero walks (its straight walk now crosses the entry) would otherwise be chosen
        // afresh each time it comes back, and the hero would go to and fro between it and the way. An
        // enemy moves in and out of reach by itself and may be taken up again.
        if (still || !goalMoves_) givenUp_.insert(goal_);
        goal_ = 0;
    }
    std::erase_if(play, [&](const Offer& o) { return givenUp_.count(o.target.id) > 0; });
    const bool choosePlay = !play.empty() && (way.empty() || rng_.Next(100) < kPlayShare);
    if (choosePlay) {
        const Offer& o = play[static_cast<size_t>(rng_.Next(static_cast<int>(play.size())))];
        goal_ = o.target.id;
        goalSince_ = frame_;
        goalMoves_ = std::string_view(o.kind->name) == "enemy";
        take(o);
    } else if (!way.empty()) {
        take(way[static_cast<size_t>(rng_.Next(static_cast<int>(way.size())))]);
    }
}

std::string Runner::Summary() const {
    std::string taps;
    for (const auto& [kind, n] : tapsByKind_) taps += " " + kind + "=" + std::to_string(n);
    return "bot: frames " + std::to_string(frame_) + ", stages played " + std::to_string(stagesPlayed_) +
           ", highest stage " + std::to_string(highest_) + ", cells walked " + std::to_string(cellsWalked_) +
           ", taps " + std::to_string(taps_) + " (" + (taps.empty() ? "" : taps.substr(1)) + ")" +
           (hung_ ? ", HANG" : "");
}

}  // namespace Bot
