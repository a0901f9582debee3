#include "app/BotTargets.h"

#include <algorithm>
#include <array>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "actors/StageActors.h"
#include "app/BotRetreat.h"
#include "app/BotScreens.h"
#include "app/BotShop.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "shop/Shop.h"
#include "ui/Button.h"
#include "ui/DestinationPanel.h"
#include "ui/EndMenu.h"
#include "ui/GameUI.h"
#include "ui/NextStagePanel.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "ui/QuestMenu.h"
#include "world/Board.h"
#include "world/ChestManager.h"
#include "world/StageDirector.h"
#include "world/StageGrid.h"
#include "world/WalkPath.h"

namespace Bot {
namespace {

// Life below this share of the most the hero can have calls for a potion.
constexpr float kLowLife = 0.35f;
// Mana below this share calls for a mana potion: the spells and attack modes need it.
constexpr float kLowMana = 0.15f;
// Cells of the way the hero is sent ahead at once: close enough that the straight walk there
// rarely meets a wall corner.
constexpr int kWayStep = 3;
// Keeps taps off the screen's very edge.
constexpr float kEdge = 24;

bool InGame() {
    return Scenes::ActiveName() == "Game" && RunningStage::StageBoard() &&
           RunningStage::StageBoard()->boardHolder && RunningStage::Hero() && RunningStage::Actors() && Hud();
}

// On the screen and not under a piece of the HUD that would take the tap for itself.
bool Free(Vec2 s) {
    if (s.x < kEdge || s.y < kEdge || s.x > static_cast<float>(Screen::Width()) - kEdge ||
        s.y > static_cast<float>(Screen::Height()) - kEdge)
        return false;
    const GameUI* hud = Hud();
    if (!hud) return false;
    for (const Rect& r : {hud->GetBtnBounds(), hud->GetAptBounds(), hud->PauseBtn()->HitArea()})
        if (r.Contains(s)) return false;
    return true;
}

// A tap there walks the hero to it: nothing tappable (an enemy, a chest, a townsman, an item) stands
// under the point to take the tap as its own. A step of the way tapped onto an enemy would start a
// fight instead, and an archer shoots from where he stands, at a wall if one is between.
bool OnlyFloor(Vec3 to) {
    return RunningStage::Actors()->GetCible(to) == nullptr;
}

// The cells that send the hero elsewhere when he steps on them: the entry (back a stage, except in a
// camp or on a boss stage) and the quest door.
bool Diverts(StageGrid::Cell c) {
    const Board& board = *RunningStage::StageBoard();
    const StageGrid::Cell entry{static_cast<int>(board.cells.StartPos.x),
                                static_cast<int>(board.cells.StartPos.y)};
    const Vec2 questPos = RunningStage::Director() ? RunningStage::Director()->QuestEntrance() : Vec2{0, 0};
    const StageGrid::Cell quest{static_cast<int>(questPos.x), static_cast<int>(questPos.y)};
    const bool entryLeads = GlobalVars::CurrentStage % 5 != 0 && !board.IsBoss();
    return (c == entry && entryLeads && !(board.cells.StartPos.x == 0 && board.cells.StartPos.y == 0)) ||
           (c == quest && !(questPos.x == 0 && questPos.y == 0));
}

// The hero walks straight to a tapped point: true when that walk would cross such a cell.
bool WalkDiverts(Vec3 to) {
    const Vec3 board = RunningStage::StageBoard()->boardHolder->Position();
    const StageGrid::Cell here = StageGrid::HeroCell(board);
    for (int k = 1; k <= 24; ++k) {
        const StageGrid::Cell c = StageGrid::CellOf(to * (static_cast<float>(k) / 24) - board);
        if (!(c == here) && Diverts(c)) return true;
    }
    return false;
}

}  // namespace

uintptr_t IdOf(const GameObject* o) {
    // Above the small numbers the screens' targets use for their cells and buttons.
    constexpr uintptr_t kObjects = uintptr_t{1} << 31;
    return o ? kObjects + static_cast<uintptr_t>(o->creationIndex) : 0;
}

uintptr_t IdOf(const Behaviour* b) {
    return IdOf(b ? b->gameObject : nullptr);
}

namespace {
void AddActor(std::vector<Target>& out, const Sprite* actor) {
    const Vec3 at = actor->Position();
    const Vec2 s = Camera::Main().WorldToScreen(at);
    if (Free(s) && !WalkDiverts(at)) out.push_back({s, IdOf(actor), actor});
}

// --- Questions on the screen ---

void EndSceneContinue(std::vector<Target>& out) {
    if (Scenes::ActiveName() != "End") return;
    for (GameObject* root : World::Current().Roots())
        if (EndMenu* menu = root->GetComponentInChildren<EndMenu>())
            if (GameObject* btn = menu->gameObject->Find("ContinueBtn"))
                AddButton(out, btn->GetComponent<Button>());
}

void PauseResume(std::vector<Target>& out) {
    const PauseMenu* pause = PauseScreen();
    if (InGame() && pause && pause->IsOpen() && !pause->Leaving() && !Retreating())
        AddButton(out, pause->ResumeBtn);
}

// The soldier's screen, opened by walking into him: an offered quest is declined (the bot keeps off
// quest doors, so it would never be done), anything else closed.
void QuestScreen(std::vector<Target>& out) {
    if (!InGame()) return;
    auto* screen = dynamic_cast<QuestMenu*>(PanelManager::Find(PanelRole::Quest));
    if (!screen || !screen->IsOpen()) return;
    AddButton(out, screen->DeclineBtn);
    if (out.empty()) AddButton(out, screen->CloseBtn);
    if (out.empty()) AddButton(out, screen->QuitBtn);
}

void NextStageYes(std::vector<Target>& out) {
    const GameUI* hud = Hud();
    if (InGame() && hud && hud->NextLevelOpen()) AddButton(out, hud->NextStage().YesBtn());
}

// The red portal's question: on to the highest stage reached when offered, else close it.
void Destination(std::vector<Target>& out) {
    const GameUI* found = Hud();
    if (!InGame() || !found || !found->ChooseLevelOpen()) return;
    const GameUI& hud = *found;
    AddButton(out, hud.DestinationChoice().ChoiceBtn(Destinations::Current));
    if (out.empty()) AddButton(out, hud.DestinationChoice().CloseBtn());
}

void LifePotion(std::vector<Target>& out) {
    if (!InGame()) return;
    const PlayerManager& hero = *RunningStage::Hero();
    if (hero.IsDead() || GlobalVars::IsPaused() || hero.GetPotionLife() <= 0) return;
    if (const GameUI* hud = Hud(); hud && hero.GetLife() < kLowLife * hero.vitals.MaxLife)
        AddButton(out, hud->LifeBtn());
}

void ManaPotion(std::vector<Target>& out) {
    if (!InGame()) return;
    const PlayerManager& hero = *RunningStage::Hero();
    if (hero.IsDead() || GlobalVars::IsPaused() || hero.GetPotionMana() <= 0) return;
    if (const GameUI* hud = Hud(); hud && hero.GetMana() < kLowMana * hero.vitals.MaxMana)
        AddButton(out, hud->ManaBtn());
}

// --- The world ---

void LivingEnemies(std::vector<Target>& out) {
    if (!InGame()) return;
    for (const auto& e : RunningStage::Actors()->EnemyList)
        if (e && !e->IsDead()) AddActor(out, e.get());
}

void ClosedChests(std::vector<Target>& out) {
    if (!InGame()) return;
    for (const auto& c : RunningStage::StageBoard()->ChestList)
        if (c && !c->IsOpen()) AddActor(out, c.get());
}

void FloorItems(std::vector<Target>& out) {
    if (!InGame()) return;
    for (const auto& d : RunningStage::Actors()->DroppedList)
        if (d) AddActor(out, d.get());
}

bool HasExit(StageGrid::Cell& exit) {
    const Board& board = *RunningStage::StageBoard();
    if (board.cells.EndPos.x == 0 && board.cells.EndPos.y == 0) return false;
    exit = {static_cast<int>(board.cells.EndPos.x), static_cast<int>(board.cells.EndPos.y)};
    return true;
}

// The exit when it shows and the straight walk to it crosses no blocked cell.
void Exit(std::vector<Target>& out) {
    StageGrid::Cell exit;
    if (!InGame() || !HasExit(exit)) return;
    const Board& board = *RunningStage::StageBoard();
    const Vec3 to = CellWorld(exit);
    for (int k = 1; k <= 20; ++k)
        if (board.GetMapValue(to * (static_cast<float>(k) / 20)) == 0) return;
    const Vec2 s = Camera::Main().WorldToScreen(to);
    if (Free(s) && OnlyFloor(to) && !WalkDiverts(to)) out.push_back({s, 1});
}

// The shortest walk over floor cells from the hero to the first cell `goal` accepts, avoiding the
// cells that would take him elsewhere on the way (the entry leads back a stage, the quest door into
// a quest). Empty when none can be reached.
template <class Goal>
std::vector<StageGrid::Cell> Walk(Goal goal) {
    const Board& board = *RunningStage::StageBoard();
    return WalkPath::Shortest(board, StageGrid::HeroCell(board.boardHolder->Position()), goal,
                              [&](StageGrid::Cell c) { return !Diverts(c) || goal(c); });
}

// A few cells along the shortest walk to the exit; with no exit yet (a boss stage before its boss
// falls), to the nearest living enemy; with neither, to the farthest cell, to see the rest.
void Way(std::vector<Target>& out) {
    if (!InGame() || RunningStage::Hero()->IsDead()) return;
    const Board& board = *RunningStage::StageBoard();
    std::vector<StageGrid::Cell> path;
    StageGrid::Cell exit;
    if (HasExit(exit)) path = Walk([&](StageGrid::Cell c) { return c == exit; });
    if (path.empty()) {
        std::vector<StageGrid::Cell> enemies;
        for (const auto& e : RunningStage::Actors()->EnemyList)
            if (e && !e->IsDead())
                enemies.push_back(StageGrid::CellOf(e->Position() - board.boardHolder->Position()));
        path = Walk(
            [&](StageGrid::Cell c) { return std::find(enemies.begin(), enemies.end(), c) != enemies.end(); });
    }
    if (path.empty()) {
        StageGrid::Cell last{-1, -1};
        Walk([&](StageGrid::Cell c) {
            last = c;
            return false;
        });
        if (last.i >= 0) path = Walk([&](StageGrid::Cell c) { return c == last; });
    }
    // The farthest of the next few cells a tap can reach (one under the HUD cannot be tapped).
    // A cell under an actor is tapped beside its middle, or a nearer cell is taken.
    static constexpr std::array<Vec3, 5> nudges{
        {{0, 0, 0}, {0.3f, 0, 0}, {-0.3f, 0, 0}, {0, 0.22f, 0}, {0, -0.22f, 0}}};
    for (size_t k = std::min(path.size(), static_cast<size_t>(kWayStep)); k > 0; --k) {
        for (const Vec3& nudge : nudges) {
            const Vec3 to = CellWorld(path[k - 1]) + nudge;
            if (!(StageGrid::CellOf(to - board.boardHolder->Position()) == path[k - 1])) continue;
            const Vec2 s = Camera::Main().WorldToScreen(to);
            if (Free(s) && OnlyFloor(to) && (k == 1 || !WalkDiverts(to))) {
                out.push_back({s, 2});
                return;
            }
        }
    }
}

// The open floor cells around the hero, two steps away at most.
void StepAside(std::vector<Target>& out) {
    if (!InGame() || RunningStage::Hero()->IsDead()) return;
    const Board& board = *RunningStage::StageBoard();
    const StageGrid::Cell here = StageGrid::HeroCell(board.boardHolder->Position());
    for (int di = -2; di <= 2; ++di)
        for (int dj = -2; dj <= 2; ++dj) {
            const StageGrid::Cell c{here.i + di, here.j + dj};
            if ((di == 0 && dj == 0) || board.GetMapValue(c.i, c.j) == 0 || Diverts(c)) continue;
            const Vec3 to = CellWorld(c);
            const Vec2 s = Camera::Main().WorldToScreen(to);
            if (Free(s) && OnlyFloor(to) && !WalkDiverts(to)) out.push_back({s, 3});
        }
}

constexpr Kind kKinds[] = {
    {"end-continue", Tier::Answer, EndSceneContinue},
    {"pause-resume", Tier::Answer, PauseResume},
    {"next-stage-yes", Tier::Answer, NextStageYes},
    {"quest-screen", Tier::Answer, QuestScreen},
    {"destination", Tier::Answer, Destination},
    {"life-potion", Tier::Answer, LifePotion},
    {"mana-potion", Tier::Answer, ManaPotion},
    {"inventory", Tier::Answer, OpenInventory},
    {"inventory-chore", Tier::Answer, InventoryChore},
    {"skill-icon", Tier::Answer, SkillIcons},
    {"shop", Tier::Answer, VisitShop},
    {"retreat", Tier::Answer, Retreat},
    {"continue", Tier::Answer, ContinueGame},
    {"walk-back", Tier::Answer, WalkBack},
    {"shop-chore", Tier::Answer, ShopChore},
    {"enemy", Tier::Play, LivingEnemies},
    {"chest", Tier::Play, ClosedChests},
    {"item", Tier::Play, FloorItems},
    {"exit", Tier::Play, Exit},
    {"way", Tier::Way, Way},
    {"aside", Tier::Aside, StepAside},
};

}  // namespace

bool Tappable(Vec2 screen) {
    return InGame() && Free(screen);
}

Vec2 Centre(Rect r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void AddButton(std::vector<Target>& out, const Button* b, uintptr_t id) {
    if (b && b->Visible() && b->interactable) out.push_back({Centre(b->Area()), id ? id : IdOf(b)});
}

Vec3 CellWorld(StageGrid::Cell c) {
    return RunningStage::StageBoard()->boardHolder->Position() + StageGrid::CellPoint(c.i, c.j);
}

std::string DescribeWay() {
    if (!InGame()) return "not in a stage";
    const Board& board = *RunningStage::StageBoard();
    const StageGrid::Cell here = StageGrid::HeroCell(board.boardHolder->Position());
    std::string text = "hero on cell (" + std::to_string(here.i) + ", " + std::to_string(here.j) + ")";
    StageGrid::Cell exit;
    if (!HasExit(exit)) {
        text += ", no exit yet";
        if (board.IsBoss())
            for (const auto& r : RunningStage::Actors()->EnemyList) {
                const EnemyManager* e = r.get();
                if (!e || !e->IsBoss()) continue;
                const StageGrid::Cell c = StageGrid::CellOf(e->Position() - board.boardHolder->Position());
                const int share = static_cast<int>(100 * e->vitals.Life / std::max(1.f, e->GetMaxLife()));
                text += ", boss " + e->Name() + (e->IsDead() ? " dead" : "") + " on (" + std::to_string(c.i) +
                        ", " + std::to_string(c.j) + ") at " + std::to_string(share) + " % of its life";
            }
        return text;
    }
    text += ", exit on (" + std::to_string(exit.i) + ", " + std::to_string(exit.j) + ")";
    const size_t walk = Walk([&](StageGrid::Cell c) { return c == exit; }).size();
    // The board's cells are what the hero walks on: no route over them is the stage builder's fault,
    // not the bot's.
    text += walk ? ", " + std::to_string(walk) + " cells away"
                 : ", no walk there: the stage was built with no route from here to its exit";
    std::vector<Target> way;
    Way(way);
    if (!way.empty())
        text += ", next tap (" + std::to_string(static_cast<int>(way[0].screen.x)) + ", " +
                std::to_string(static_cast<int>(way[0].screen.y)) + ")";
    return text;
}

std::span<const Kind> Kinds() {
    return kKinds;
}

const GameUI* Hud() {
    return PanelManager::FindAs<GameUI>(PanelRole::Hud);
}

PauseMenu* PauseScreen() {
    return PanelManager::FindAs<PauseMenu>(PanelRole::Pause);
}

Shop* ShopScreen() {
    return PanelManager::FindAs<Shop>(PanelRole::Shop);
}

}  // namespace Bot
