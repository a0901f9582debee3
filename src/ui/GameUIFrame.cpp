// The HUD's refresh, every frame the game runs: bars, counts, skill icons and markers, the signs on
// the buttons, the enemy panel, the mini-map's fog and the quest line.
#include <string>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "items/ItemKind.h"
#include "items/SkillCost.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "ui/Bar.h"
#include "ui/Button.h"
#include "ui/Figures.h"
#include "ui/GameUI.h"
#include "ui/HudArt.h"
#include "ui/IconCell.h"
#include "ui/MiniMapView.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"
#include "world/Board.h"
#include "world/SpriteKind.h"
#include "world/StageDirector.h"
#include "world/StageGrid.h"

// Layout and the move bubble run before the pause test, so the HUD keeps fitting the screen while
// the game is held. The helpers below dereference Hero() without testing it, so they must stay
// behind this return.
void GameUI::Update() {
    Layout();
    // The move tutorial shows until the hero has moved.
    ShowTuto(0);
    if (GlobalVars::IsPaused() || !Hero()) return;

    // Only the look changes here; a press is tested against TownPortalAllowed again in
    // ManageClick.
    townBtn_->alpha = Director() && Director()->TownPortalAllowed() ? 1.f : 0.2f;
    UpdateBars();
    UpdateSkillIcons();
    UpdateAptitudeMenu();
    const bool full = Bag() && Bag()->IsFull();
    full_->SetActive(full);
    if (full) ShowTuto(5);
    const PlayerManager& hero = *Hero();
    plus_->SetActive(hero.progress.CaracPoints + hero.progress.MagicPoints > 0);
    UpdateEnemyPanel();
    UpdateMiniMap();
    UpdateQuestLine();
}

// The drink bubble needs life strictly under a fifth: with MaxLife 100 it is asked for at 19 (95 <
// 100) but not at 20. A MaxLife of 0 asks for nothing.
void GameUI::UpdateBars() {
    const PlayerManager& hero = *Hero();
    life_->SetValue(hero.vitals.Life, hero.vitals.MaxLife);
    // Below a fifth of his life the hero is told to drink.
    if (hero.vitals.MaxLife > 0 && hero.vitals.Life * 5 < hero.vitals.MaxLife) ShowTuto(6);
    mana_->SetValue(hero.vitals.Mana, hero.vitals.MaxMana);
    // The bar covers the current level only: with StartLevel 100, NextLevel 250 and Experience 160
    // it shows 60 out of 150.
    experience_->SetValue(static_cast<float>(hero.progress.Experience - hero.progress.StartLevel),
                          static_cast<float>(hero.progress.NextLevel - hero.progress.StartLevel));
    lifeValue_->text = Figures::Whole(hero.vitals.Life) + " / " + Figures::Whole(hero.vitals.MaxLife);
    lifeTxt_->text = ":" + std::to_string(hero.purse.PotionLife);
    manaTxt_->text = ":" + std::to_string(hero.purse.PotionMana);
    lvlTxt_->text = "Level " + std::to_string(hero.stats.Level);
    // Empty entries in the list are skipped; at zero both the figure and its icon disappear.
    int minions = 0;
    for (const auto& s : hero.minions.SkeletList)
        if (s) ++minions;
    skeletTxt_->text = minions > 0 ? std::to_string(minions) : std::string();
    minionIcon_->enabled = minions > 0;
}

// The reference is to the label's own text, which UpdateBars rewrites, so copy it to compare
// across frames.
const std::string& GameUI::LifeFigures() const {
    return lifeValue_->text;
}

// Each colour is worked out afresh: faint for a skill at level 0, reddish for one that can't be
// used now, white otherwise. Level 0 is tested first, so no cost is asked for an unlearned skill.
// GetSkillCost counts skills from 1, hence icon 0 asks for skill 1.
void GameUI::UpdateSkillIcons() {
    const PlayerManager& hero = *Hero();
    const auto spells = hero.GetSpells();
    const HeroClass classe = GlobalVars::Classe;
    const bool axe = Bag() && Bag()->GetArmeType() == ItemKind::Axe;
    for (int i = 0; i < kSkills; ++i) {
        IconCell* icon = capacities_[static_cast<size_t>(i)];
        const int level = spells[static_cast<size_t>(i)];
        Color c{1, 1, 1, 1};
        if (level == 0)
            c = {1, 1, 1, 0.2f};
        else if ((classe == HeroClass::Warrior && i == 4 && axe) ||
                 hero.vitals.Mana < GetSkillCost(classe, i + 1, level))
            c = {1, 0.5f, 0.5f, 1};
        icon->iconColor = c;
    }
}

void GameUI::UpdateAptitudeMenu() {
    // Both markers come off first, so a mode that places none (-1) leaves no marker from the
    // previous frame.
    Disable(0);
    const PlayerManager* hero = Hero();
    if (!hero) return;
    const int attack = AttackIcon(GlobalVars::Classe, hero->modes.AttackType, hero->modes.FlecheType);
    if (attack >= 0) Enable(attack, 0);
    const int aura = AuraIcon(GlobalVars::Classe, hero->modes.AuraType);
    if (aura >= 0) Enable(aura, 1);
}

void GameUI::UpdateEnemyPanel() {
    const PlayerManager& hero = *Hero();
    // The pointer is taken to world space because the enemies' bounds are in it.
    const Vec3 p = Camera::Main().ScreenToWorld(Input::PointerPosition());
    // Hidden up front so that the early return below can't leave an old description up.
    enemyDesc_->SetActive(false);
    EnemyManager* shown = nullptr;
    if (Stage())
        for (const auto& e : Stage()->EnemyList) {
            if (!e || e->IsDead()) continue;
            const Bounds b = e->GetBounds();
            // Edges count as inside, and where enemies overlap the first in the list wins.
            if (p.x >= b.Min().x && p.x <= b.Max().x && p.y >= b.Min().y && p.y <= b.Max().y) {
                shown = e.get();
                break;
            }
        }
    // With nobody under the pointer the hero's own target is shown, provided it is an EnemyManager
    // whose kind is Enemy.
    if (!shown)
        if (auto* target = dynamic_cast<EnemyManager*>(hero.Cible.get());
            target && target->Kind() == SpriteKind::Enemy)
            shown = target;
    // Stored before the return, so ShownEnemy() gives null when the panel is hidden.
    shown_ = shown;
    enemyInfo_->SetActive(shown != nullptr);
    if (!shown) return;
    enemyLife_->SetValue(shown->vitals.Life, shown->vitals.MaxLife);
    enemyTxt_->text = shown->Name() + " (Level " + std::to_string(shown->rank.Level) + ")";
    enemyDescTxt_->text = shown->GetDesc();
    enemyDesc_->SetActive(!enemyDescTxt_->text.empty());
}

void GameUI::UpdateMiniMap() {
    Board* board = StageBoard();
    if (!board) return;
    // Set before the holder is tested, so the map has its picture even when there is no position
    // to mark.
    mapView_->picture = board->GetMiniMap();
    if (!board->boardHolder) return;
    const StageGrid::Cell cell = StageGrid::HeroCell(board->boardHolder->Position());
    mapView_->row = cell.i;
    mapView_->column = cell.j;
    board->RevealMiniMap(cell.i, cell.j);
    // The exit once its cell is seen, and every portal standing on the board (the one the hero
    // casts, the camp's red one, the quest's entrance): what a player looks for on the map.
    mapView_->marks.clear();
    // Missing or inactive objects get no mark; the list was just emptied, so a closed portal
    // vanishes from the map.
    const auto mark = [this](const GameObject* o, const char* art) {
        if (!o || !o->ActiveInHierarchy()) return;
        const StageGrid::Cell c = StageGrid::CellOf(o->localPosition);
        mapView_->marks.push_back({c.i, c.j, Resources::LoadSprite(art)});
    };
    const Nrbf::IntMatrix& seen = board->GetMMAlpha();
    const Vec3 exit = board->GetEndPos();
    // GetEndPos already holds cell indices in x and y, so they are cast rather than passed through
    // CellOf. Contains must come before the lookup to keep it inside the matrix.
    const int ei = static_cast<int>(exit.x), ej = static_cast<int>(exit.y);
    if (board->landmarks.EndStage && seen.Contains(ei, ej) && seen(ei, ej) >= 10)
        mapView_->marks.push_back({ei, ej, Resources::LoadSprite(HudArt::MapExit)});
    mark(board->landmarks.Portal.get(), HudArt::MapPortal);
    mark(board->landmarks.RedPortal.get(), HudArt::MapRedPortal);
    mark(board->landmarks.QuestEntry.get(), HudArt::MapPortal);
}

void GameUI::UpdateQuestLine() {
    const Board* board = StageBoard();
    // With NbStage at 10, level types from 20 up count as quest stages.
    const bool questStage = board && board->GetLvlType() >= 2 * GlobalVars::NbStage;
    const Quest* quest = quest_.get();
    if (!quest) {
        questTxt_->text.clear();
        return;
    }
    // The count of living enemies matters only on a quest stage with QuestState 1; elsewhere the
    // general line is enough.
    if (!questStage || quest->QuestState != 1) {
        questTxt_->text = quest->GetQuestInfo();
        return;
    }
    int living = 0;
    if (Stage())
        for (const auto& e : Stage()->EnemyList)
            if (e && !e->IsDead()) ++living;
    questTxt_->text = quest->GetQuestText(living);
}

// Null is accepted: UpdateQuestLine then clears the line.
void GameUI::SetQuest(Quest* quest) {
    quest_ = quest;
}
