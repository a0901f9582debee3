/*
 * Runs the hero's frame and his dealings with the bag, the floor, the portals and his minions.
 * Update settles death, limits and cooldowns first, then lets CheckPortals end the frame, and last
 * calls ActOnTarget, which walks, casts, attacks or interacts according to Cible and its distance.
 * Positions are measured from the world origin, so the length of a target's position is its
 * distance from him. Timer and Magic are cooldowns that count up and mean "ready" at 0, while
 * Actif locks him during a cast. The bag, the board and the director may each be absent and are
 * tested before use.
 */
#include "actors/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/HudLink.h"
#include "actors/Quest.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "items/Inventory.h"
#include "items/SkillCost.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "world/Board.h"
#include "world/StageDirector.h"
#include "world/StageGrid.h"

void PlayerManager::Describe(Fields& f) {
    f.Field("SpriteSpeed", SpriteSpeed);
    std::string classe;
    f.Field("Classe", classe);
    if (!classe.empty()) {
        const auto c = ParseHeroClass(classe);
        if (!c) throw std::invalid_argument("\"" + classe + "\" is no hero class");
        Classe = *c;
        // Tells Awake to keep this class; without the flag Awake overwrites Classe with the
        // game's, so the template has to be read before Awake runs.
        classeFromTemplate_ = true;
    }
    Sprite::Describe(f);
}

void PlayerManager::Awake() {
    if (!classeFromTemplate_) Classe = GlobalVars::Classe;
    // A body part that is missing, or has no Animator, leaves a null pointer instead of failing.
    auto part = [&](const char* name) -> Animator* {
        GameObject* o = gameObject->Find(name);
        return o ? o->GetComponent<Animator>() : nullptr;
    };
    Chest = part("Chest");
    Foots = part("Foots");
    Head = part("Head");
    Right = part("Right");
    Left = part("Left");
}

void PlayerManager::SetBag(Inventory* bag) {
    // The old bag is released only while it still names this hero as owner, so a bag already
    // handed to someone else keeps its new owner. Setting the same bag again leaves the link in
    // place.
    if (Inventory* old = Bag(); old && old != bag && old->Owner == this) old->Owner = nullptr;
    bag_ = bag;
    if (bag) bag->Owner = this;
}

void PlayerManager::EquipmentChanged() {
    if (Classe == HeroClass::Warrior && Bag() && Bag()->GetArmeType() == ItemKind::Axe) DeactivateZeal();
    UpdateAnimators();
    RePlay();
}

void PlayerManager::LayOnFloor(Dropped& item) {
    Board* board = StageBoard();
    if (board && board->boardHolder) item.gameObject->SetParent(board->boardHolder, true);
    // The origin is where the hero stands, so the item lands at his feet; being a child of the
    // board holder, it then stays behind with the board as he walks on.
    item.gameObject->SetPosition({0, 0, 0});
    if (StageActors* cast = Stage()) cast->AddDroppedObj(&item);
}

void PlayerManager::SaveGame() {
    if (StageDirector* director = Director()) director->Save();
}

void PlayerManager::Start() {
    if (auto* c = gameObject->GetComponent<BoxCollider>()) Bounds = c->GetBounds();
    effects.Shadow = ActorParts::CreateShadow(gameObject, true);
    Cible = nullptr;
    Direction = 0;
    Play("StopSE");
    Timer = 0;
    Destination = {};
    Dead = false;
    Actif = false;
    ActionNb = 0;
    UpdateAnimators();
    RePlay();
}

void PlayerManager::OnDestroy() {
    if (Inventory* bag = Bag(); bag && bag->Owner == this) bag->Owner = nullptr;
    ActorParts::RemoveNow(effects.Aura.get());
    ActorParts::RemoveNow(effects.Shadow.get());
    ActorParts::RemoveNow(effects.Effect1.get());
    ActorParts::RemoveNow(effects.Effect2.get());
    ActorParts::RemoveNow(effects.Effect3.get());
    for (auto& s : minions.SkeletList)
        if (s) ActorParts::RemoveNow(s->gameObject);
    minions.SkeletList.clear();
    if (minions.Golem) ActorParts::RemoveNow(minions.Golem->gameObject);
    minions.Golem = nullptr;
}

std::array<int, 8> PlayerManager::GetSpells() const {
    std::array<int, 8> s{};
    std::array<int, 8> bonus{};
    if (const Inventory* bag = Bag()) bonus = bag->GetBonusSkill();
    // A learned list shorter than eight counts as level 0 for the absent entries. A skill learned
    // to 2 with an equipment bonus of 1 gives 3.
    for (size_t k = 0; k < 8; ++k) s[k] = (k < progress.Spells.size() ? progress.Spells[k] : 0) + bonus[k];
    // The cap comes after the bonus: 4 learned plus 3 from equipment gives 5, not 7.
    if (Classe == HeroClass::Necro) s[2] = std::min(s[2], 5);
    return s;
}

void PlayerManager::Stop() {
    Play("StopSE");
    Destination = {};
    Route.clear();
    Acceleration = 0;
    // Halting also lifts a pause, unless a panel is open, in which case the game stays paused
    // behind it.
    GlobalVars::Pause = GlobalVars::PanelOpen;
}

void PlayerManager::Update() {
    Board* board = StageBoard();
    StageDirector* stage = Director();
    Inventory* inv = Bag();
    // 1. Dead: wait, then back to the entry.
    if (Dead) {
        Play("Dead");
        ++Timer;
        // Tested for equality so that the restart is asked for once, although Timer goes on
        // counting. Timer is the attack cooldown too, so it must be below 60 when he dies for this
        // moment to come.
        if (Timer == 60) {
            if (board && board->IsBoss())
                RestartStage();
            else if (stage)
                stage->RestartStage();
        }
        return;
    }
    // 2. Limits follow the equipment, paused or not.
    const int bonusInt = inv ? inv->GetBonusInt() : 0;
    // In floating point: an item's bonus read from a file may be as large as an int holds.
    vitals.MaxLife = static_cast<float>(
        (static_cast<double>(stats.Vitality) + static_cast<double>(inv ? inv->GetBonusVit() : 0)) * 10 + 200);
    // With 7 intelligence and no bonus the limit is 70 and step 4 gives back 0.007 a frame. Both
    // grow with the same sum, so an empty bar takes about 10000 unpaused frames to fill at any
    // positive intelligence.
    vitals.MaxMana =
        static_cast<float>((static_cast<double>(stats.Intelligence) + static_cast<double>(bonusInt)) * 10);
    // 3.
    if (GlobalVars::IsPaused()) return;
    // 4. Mana comes back slowly; life does not.
    vitals.Mana =
        std::min(vitals.MaxMana, vitals.Mana + static_cast<float>(stats.Intelligence + bonusInt) * 0.001f);
    // 5. A spell or jump animation keeps the hero busy.
    if (Actif) {
        // The lock lasts 40 updates at most, since whoever sets Actif in this code also sets
        // ActionNb to 0. At the end the armed spell is dropped as well, so it cannot go off with a
        // later action.
        if (++ActionNb >= 40) {
            Actif = false;
            ActionNb = 0;
            modes.CurrentSpell = Spell::None;
        }
        // Leaving here, even on the frame that releases the lock, means that neither cooldown
        // advances and no portal is tested during the animation.
        return;
    }
    // 6. Attack cooldown.
    const int bonusDex = inv ? inv->GetBonusDex() : 0;
    // The number of frames between blows, never below 1. A cadence of 30 with a speed bonus of 4
    // and a total dexterity of 15 gives 30 - 4 - 3 = 23; the division drops the remainder, so
    // dexterity counts in steps of five.
    const int c =
        std::max(1, (inv ? inv->GetCadence() - inv->GetBonusSpeed() : 0) - (stats.Dexterity + bonusDex) / 5);
    if (Timer > 0) {
        if (Timer > c) {
            Timer = 0;
            if (effects.Effect1) effects.Effect1->name = "";
        } else {
            ++Timer;
        }
    }
    // 7. Spell cooldown.
    const int m = std::max(1, 15 - (stats.Intelligence + bonusInt) / 5);
    if (Magic > 0) {
        if (Magic > m)
            Magic = 0;
        else
            ++Magic;
    }
    // 8. Portals.
    if (board && CheckPortals()) return;
    // 9. Fast blows go on with the nearest enemy.
    if (Fast > 0 && !dynamic_cast<EnemyManager*>(Cible.get())) {
        // Cible is no enemy here, so this call searches for the nearest living one. The blows left
        // pass to it only within 1.5 units; otherwise they are dropped together with the target.
        EnemyManager* next = GetSpellCible();
        if (next && next->Position().Length() < 1.5f) {
            Cible = next;
            Destination = next->Position();
        } else {
            Cible = nullptr;
            Fast = 0;
        }
    }
    // 10.
    ActOnTarget();
}

// Returns true when a stage change or a panel has been started, and Update then does nothing more
// in that frame. The board must not be null. The order matters: the two portal bounds come before
// the cells of the end, the quest and the start.
bool PlayerManager::CheckPortals() {
    Board* board = StageBoard();
    const Vec2 origin{0, 0};
    if (board->GetPortalBound().Contains(origin)) {
        Stop();
        LeaveTown();
        return true;
    }
    if (board->GetRedPortalBound().Contains(origin)) {
        // OutPortal lets the red portal ask once per visit: it is cleared when the panel opens and
        // set again as soon as he is outside the bound. While it is cleared, the check goes on to
        // the cells below.
        if (OutPortal) {
            Stop();
            HudLink::ChooseLvlPannel();
            InPortal = true;
            OutPortal = false;
            return true;
        }
    } else {
        OutPortal = true;
    }
    const StageGrid::Cell cell =
        board->boardHolder ? StageGrid::HeroCell(board->boardHolder->Position()) : StageGrid::Cell{};
    // Positions are cut to whole cells, so 3.7 falls in cell 3.
    auto at = [&](Vec3 p) { return StageGrid::Cell{static_cast<int>(p.x), static_cast<int>(p.y)} == cell; };
    const Vec3 end = board->GetEndPos();
    const Vec3 start = board->GetStartPos();
    StageDirector* director = Director();
    const Vec2 questCell = director ? director->QuestEntrance() : Vec2{0, 0};
    const Vec3 quest{questCell.x, questCell.y, 0};
    // An end or quest position of (0, 0) counts as none, which is also what the quest gets without
    // a director.
    if (!(end.x == 0 && end.y == 0) && at(end)) {
        if (!InPortal) {
            Stop();
            InPortal = true;
            OutPortal = false;
            HudLink::NextLvlPannel(*this);
            return true;
        }
    } else if (!(quest.x == 0 && quest.y == 0) && at(quest)) {
        if (director && director->QuestTaken() && !InPortal) {
            Stop();
            InPortal = true;
            OutPortal = false;
            StartQuest();
            return true;
        }
    } else if (at(start)) {
        // On stages whose number divides by 5, such as 5 or 10, and on boss boards, the start does
        // not lead back to the previous stage.
        if (GlobalVars::CurrentStage % 5 == 0 || board->IsBoss()) {
            InPortal = false;
        } else if (!InPortal) {
            Stop();
            InPortal = true;
            OutPortal = false;
            PreviousStage();
            return true;
        }
    } else {
        InPortal = false;
    }
    return false;
}

// Without a target he walks or casts an armed spell; with an enemy in reach he attacks; any other
// target is approached and then used.
void PlayerManager::ActOnTarget() {
    Sprite* target = Cible.get();
    if (!target) {
        if (modes.CurrentSpell == Spell::None) {
            Move();
            return;
        }
        // A spell that needs no target goes off at once, once the spell cooldown has run out (the
        // cast would be refused while it runs, and its end would start the cooldown again).
        if (Magic != 0) {
            Move();
            return;
        }
        ActionNb = 0;
        Actif = true;
        GameSounds* sounds = Sounds();
        if (modes.CurrentSpell == Spell::Healing && GlobalVars::Effects && sounds && sounds->Magic)
            sounds->Magic->Play();
        const char* d = Direction == 1 ? "NW" : "SE";
        Play(std::string(modes.CurrentSpell == Spell::Jump ? "Jump" : "Magic") + d);
        return;
    }
    const auto s = GetSpells();
    // The mana price of the active mode, 0 for modes not listed. Skills are numbered from 1 but
    // stored from 0, so skill 5 reads s[4].
    float m = 0;
    if (modes.AttackType == 1)  // the frenzy, skill 5 of the warrior
        m = GetSkillCost(HeroClass::Warrior, 5, s[4]);
    else if (modes.AttackType == 5)  // the ice ball, skill 2 of the wizard and of the necromancer
        m = GetSkillCost(Classe, 2, s[1]);
    else if (modes.AttackType == 6)
        m = GetSkillCost(Classe, 4, s[3]);
    else if (modes.AttackType == 7)
        m = GetSkillCost(Classe, 1, s[0]);
    // Taken anew every frame, because the target's position changes as it moves or as the board
    // slides under the hero.
    Destination = target->Position();
    const float d = Destination.Length();
    auto* enemy = dynamic_cast<EnemyManager*>(target);
    if (enemy && enemy->Kind() == SpriteKind::Enemy &&
        (d < 0.5f || Classe == HeroClass::Archer || (modes.AttackType > 4 && m <= vitals.Mana))) {
        AttackFromHere(enemy, m);
        return;
    }
    // A target of kind None is only walked to, however near it is; the others are used from closer
    // than 0.3.
    if (d >= 0.3f || target->Kind() == SpriteKind::None) {
        Move();
        return;
    }
    PickUpOrTalk(target);
}

// Chooses the front or back view from the sign of y, then mirrors it by x. A destination of (-1,
// -2) gives Direction 0 and sx -1, while (-1, 2) gives Direction 1 and sx 1, because the two views
// are mirrored opposite ways. The caller needs sx to place effects.
void PlayerManager::FaceTarget(float& sx) {
    if (Destination.y < 0) {
        Direction = 0;
        sx = Destination.x > 0 ? 1.f : -1.f;
    } else {
        Direction = 1;
        sx = Destination.x > 0 ? -1.f : 1.f;
    }
    gameObject->localScale.x = sx;
}

void PlayerManager::AttackFromHere(EnemyManager* enemy, float m) {
    // Dropping a dead target lets Update pass any remaining fast blows to another enemy on the
    // next frame.
    if (enemy->IsDead()) {
        Cible = nullptr;
        Destination = {};
        return;
    }
    // While either cooldown runs he stands and keeps his target, so the attack starts by itself
    // once both are 0.
    if (Timer != 0 || Magic != 0) return;
    HudLink::HideTuto(0);
    float sx = 1;
    FaceTarget(sx);
    const char* d = Direction == 1 ? "NW" : "SE";
    GameSounds* sounds = Sounds();
    // An armed spell goes before the attack mode, and no mana is taken for it here.
    if (modes.CurrentSpell != Spell::None) {
        ActionNb = 0;
        Actif = true;
        if (modes.CurrentSpell == Spell::Healing && GlobalVars::Effects && sounds && sounds->Magic)
            sounds->Magic->Play();
        Play(std::string(modes.CurrentSpell == Spell::Jump ? "Jump" : "Magic") + d);
        return;
    }
    // The price is paid when the animation starts; the projectile comes later, with the
    // animation's Cast event. Too little mana falls through to an ordinary blow.
    if (modes.AttackType > 4 && m <= vitals.Mana) {
        vitals.Mana -= m;
        Actif = true;
        ActionNb = 0;
        if (GlobalVars::Effects && sounds && sounds->Fireball) sounds->Fireball->Play();
        ActorParts::RemoveNow(effects.Effect1.get());
        ActorParts::RemoveNow(effects.Effect2.get());
        effects.Effect1 = effects.Effect2 = nullptr;
        if (modes.AttackType == 6 || modes.AttackType == 7) {
            effects.Effect1 = ActorParts::Attach("Effect/Fire-Top", gameObject, {}, false);
            effects.Effect2 = ActorParts::Attach("Effect/Fire-Bottom", gameObject, {}, false);
        } else if (modes.AttackType == 5) {
            // The two signs cancel out so that the offset follows the target's side: for a target
            // at positive x, Direction 0 has sx 1 and Direction 1 has sx -1, and both give 0.15.
            Vec3 at = Direction == 0 ? Vec3{0.15f * sx, 0.25f, 0} : Vec3{-0.15f * sx, 0.25f, 0};
            effects.Effect1 = ActorParts::Attach("Effect/IceMagic", gameObject, at, false);
        }
        Play(std::string("Magic") + d);
        return;
    }
    if (modes.AttackType == 1) {
        const auto s = GetSpells();
        if (Fast == 0 && m <= vitals.Mana) {
            vitals.Mana -= m;
            // One payment covers the whole series: level 2 gives 3 blows, and level 4 or more
            // gives 5. A new series is paid for only once Fast is back at 0.
            Fast = std::min(s[4] + 1, 5);
        }
        if (Fast >= 1) {
            Play(std::string("FastAttack") + d);
            return;
        }
    }
    // The name marks a light already attached, so it is not built again on every frame that
    // reaches this point.
    if (modes.FlecheType == 5 && (!effects.Effect1 || effects.Effect1->name != "Light")) {
        ActorParts::RemoveNow(effects.Effect1.get());
        ActorParts::RemoveNow(effects.Effect2.get());
        effects.Effect2 = nullptr;
        Vec3 at = Direction == 0 ? Vec3{0.3f * sx, 0.3f, 0} : Vec3{-0.3f * sx, 0.3f, 0};
        effects.Effect1 = ActorParts::Attach("Effect/Light", gameObject, at, false);
        if (effects.Effect1) effects.Effect1->name = "Light";
    }
    // Unlike the casts above, a plain blow does not set Actif, so Update keeps handling portals
    // and movement during its animation.
    Play(std::string("Attack") + d);
}

void PlayerManager::PickUpOrTalk(Sprite* target) {
    StageActors* cast = Stage();
    StageDirector* stage = Director();
    auto talk = [&] {
        Play(Direction == 1 ? "StopNW" : "StopSE");
        target->Action();
    };
    switch (target->Kind()) {
        case SpriteKind::Blacksmith:
        case SpriteKind::Healer:
        case SpriteKind::Soldat:
            talk();
            break;
        case SpriteKind::Chest:
            GlobalVars::CountChestOpened();
            talk();
            break;
        case SpriteKind::Item:
            if (auto* item = dynamic_cast<Dropped*>(target)) {
                // Consume destroys the item's object when it returns true, so the item must not be
                // touched afterwards.
                if (!Consume(*item)) PickUp(*item, cast, stage);
            }
            break;
        case SpriteKind::Enemy:
        case SpriteKind::None:
            break;
    }
    // Cleared whatever the kind, so that one approach gives one conversation or pick-up instead of
    // one per frame.
    Cible = nullptr;
    Destination = {};
}

bool PlayerManager::Consume(Dropped& item) {
    switch (item.GetItemKind()) {
        case ItemKind::PotionLife:
            AddPotionLife();
            break;
        case ItemKind::PotionMana:
            AddPotionMana();
            break;
        case ItemKind::PotionCarac:
            ++progress.CaracPoints;
            break;
        case ItemKind::PotionMagic:
            ++progress.MagicPoints;
            break;
        case ItemKind::Gold:
            // The stage level sets the base: at level 3, 30 is added to the random part.
            AddGold(Random::Range(1, 10) + 10 * StageLevel());
            break;
        // Equipment, and the reset potion (only ever sold, never dropped), go to the bag.
        case ItemKind::PotionReset:
        case ItemKind::Armor:
        case ItemKind::Boots:
        case ItemKind::Helmet:
        case ItemKind::Necklace:
        case ItemKind::Sword:
        case ItemKind::Bow:
        case ItemKind::Staff:
        case ItemKind::Shield:
        case ItemKind::Axe:
            return false;
    }
    item.SetFloor(false);
    // Taken off the stage's list before its object is removed, so the list is not left holding a
    // destroyed item.
    if (StageActors* cast = Stage()) cast->RemoveDropped(&item);
    ActorParts::RemoveNow(item.gameObject);
    return true;
}

void PlayerManager::PickUp(Dropped& item, StageActors* cast, StageDirector* stage) {
    if (cast) cast->HideTuto();
    HudLink::ShowTuto(4);
    if (Inventory* bag = Bag()) bag->PickUp(&item);
    // Taken into the bag unless the bag is full; then it stays on the floor and in the list.
    if (cast && !item.IsFloor()) cast->RemoveDropped(&item);
    GlobalVars::CountPickUp();
    // Asked for at every pick-up while the total is above 99, not just the first time.
    if (GlobalVars::TotalObjects > 99 && stage) stage->UnlockAchievement(Achievement::Collector);
}

void PlayerManager::Restart() {
    Cible = nullptr;
    Direction = 0;
    // Filled to the limits Update last worked out, equipment bonuses included.
    vitals.Life = vitals.MaxLife;
    vitals.Mana = vitals.MaxMana;
    Play("StopSE");
    Timer = 0;
    Destination = {};
    Actif = false;
    ActionNb = 0;
    Dead = false;
}

EnemyManager* PlayerManager::GetSpellCible() const {
    // The current enemy target wins even if it is dead or far away; only the search below skips
    // the dead. With equal distances the first in the list is kept, and with none nearer than 1000
    // the result is null.
    if (auto* e = dynamic_cast<EnemyManager*>(Cible.get())) return e;
    StageActors* cast = Stage();
    if (!cast) return nullptr;
    EnemyManager* best = nullptr;
    float bestD = 1000;
    for (const auto& r : cast->EnemyList) {
        EnemyManager* e = r.get();
        if (!e || e->IsDead()) continue;
        float d = e->Position().Length();
        if (d < bestD) {
            bestD = d;
            best = e;
        }
    }
    return best;
}

void PlayerManager::SetCible(EnemyManager* enemy) {
    Cible = enemy;
}

void PlayerManager::InitSkeletPos() {
    for (auto& s : minions.SkeletList)
        if (s) s->gameObject->SetPosition({0, 0, 0});
    if (minions.Golem) minions.Golem->gameObject->SetPosition({0, 0, 0});
}

bool PlayerManager::IsMinion(const GameObject* obj) const {
    if (!obj) return false;
    for (const auto& s : minions.SkeletList)
        if (s && s->gameObject == obj) return true;
    return minions.Golem && minions.Golem->gameObject == obj;
}

// Removing an entry moves the later ones down: taking out 1 of three turns the former 2 into 1, so
// indexes kept elsewhere must follow. An index outside the list is ignored.
void PlayerManager::SkeletDeath(int Index) {
    if (Index >= 0 && static_cast<size_t>(Index) < minions.SkeletList.size())
        minions.SkeletList.erase(minions.SkeletList.begin() + Index);
}
