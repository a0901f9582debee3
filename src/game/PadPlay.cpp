#include "game/PadPlay.h"

#include <cmath>
#include <string>

#include "actors/EnemyManager.h"
#include "actors/HudLink.h"
#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/PanelManager.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"
#include "world/Board.h"

namespace {
constexpr const char* kMarker = "Art/HUD/PadTarget";
constexpr const char* kBadges[4] = {"Art/HUD/PadX", "Art/HUD/PadY", "Art/HUD/PadB", "Art/HUD/PadA"};
constexpr const char* kLetters[4] = {"X", "Y", "B", "A"};
constexpr Color kLetterColours[4] = {
    {0.55f, 0.75f, 1, 1}, {1, 0.88f, 0.4f, 1}, {1, 0.5f, 0.42f, 1}, {0.5f, 0.9f, 0.55f, 1}};
// The diamond's places round its centre, in the order of SlotButton's.
constexpr Vec2 kSlotAt[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
constexpr float kCell = 96, kSpacing = 104;
constexpr Color kEnemyTint{1, 0.45f, 0.2f, 1};
constexpr Color kTakeTint{1, 0.86f, 0.45f, 1};

bool PadLeads() {
    return Input::PadConnected() && Input::FrameState().padLeads;
}

GameObject* Child(GameObject* parent, const char* name) {
    return World::Current().Create(name, parent);
}
}  // namespace

PadButton PadPlay::SlotButton(int slot) {
    constexpr PadButton buttons[4] = {PadButton::X, PadButton::Y, PadButton::B, PadButton::A};
    return slot >= 0 && slot < 4 ? buttons[slot] : PadButton::Count;
}

void PadPlay::Awake() {
    Build();
}

void PadPlay::Build() {
    marker_ = Child(gameObject, "PadTarget")->AddComponent<UiImage>();
    marker_->sprite = Resources::LoadSprite(kMarker);
    marker_->useRect = true;
    // Under the HUD's pieces: the marker belongs to the world it points at.
    marker_->sortingOrder = -10;
    marker_->gameObject->SetActive(false);
    GameObject* diamond = Child(gameObject, "PadSkills");
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k);
        cells_[k] = Child(diamond, ("Skill" + n).c_str())->AddComponent<IconCell>();
        cells_[k]->order = 40;
        cells_[k]->padding = 6;
        badges_[k] = Child(diamond, ("Badge" + n).c_str())->AddComponent<UiImage>();
        badges_[k]->sprite = Resources::LoadSprite(kBadges[k]);
        badges_[k]->useRect = true;
        badges_[k]->sortingOrder = 44;
        letters_[k] = Child(diamond, ("Letter" + n).c_str())->AddComponent<TextBox>();
        letters_[k]->useRect = true;
        letters_[k]->pixelHeight = 26;
        letters_[k]->color = kLetterColours[k];
        letters_[k]->sortingOrder = 45;
        letters_[k]->wrap = false;
    }
    side_ = Child(diamond, "Side")->AddComponent<TextBox>();
    side_->useRect = true;
    side_->pixelHeight = 30;
    side_->color = {0.96f, 0.86f, 0.62f, 1};
    side_->outline = {0.05f, 0.04f, 0.03f, 0.95f};
    side_->sortingOrder = 45;
    side_->wrap = false;
    diamond->SetActive(false);
}

void PadPlay::SetStage(StageActors* stage) {
    stage_ = stage;
}

PlayerManager* PadPlay::Hero() const {
    const StageActors* stage = stage_.get();
    return stage ? stage->Hero() : nullptr;
}

bool PadPlay::InPlay() const {
    const PlayerManager* hero = Hero();
    const GameUI* hud = StageManager::Hud();
    return hero && hud && !hero->IsDead() && !GlobalVars::IsPaused() && !PanelManager::TopFullScreen() &&
           !hud->NextLevelOpen() && !hud->ChooseLevelOpen();
}

bool PadPlay::MarkerShown() const {
    return marker_ && marker_->gameObject->activeSelf;
}

const IconCell* PadPlay::ShownSkill(int slot) const {
    if (slot < 0 || slot >= 4 || !cells_[slot] || !cells_[slot]->gameObject->ActiveInHierarchy())
        return nullptr;
    return cells_[slot];
}

void PadPlay::Update() {
    GameUI* hud = StageManager::Hud();
    // The bubbles name the pad's buttons while the pad is played, the screen's otherwise: every screen
    // of the scene writes its texts again when that changes.
    if (PadLeads() != padTexts_) {
        padTexts_ = PadLeads();
        PanelManager::RefreshTexts();
    }
    if (Input::FrameState().padRemoved && hud && !PanelManager::TopFullScreen()) {
        hud->OpenPause();
        return;
    }
    const bool play = InPlay();
    const StageActors* stage = stage_.get();
    target_ = play && stage && PadLeads() ? PadTarget::Find(*stage) : PadTarget::Choice{};
    if (!play) {
        // A panel opened mid-walk: he does not walk on by himself afterwards.
        if (PlayerManager* hero = Hero(); walking_ && hero) hero->Destination = {};
        group_ = -1;
        walking_ = false;
        return;
    }
    if (!Input::PadConnected()) {
        // Without a pad the arrow keys walk him all the same (a keyboard's player, a tablet's).
        group_ = -1;
        Walk();
        return;
    }
    if (Input::PadPressed(PadButton::Start)) {
        hud->OpenPause();
        return;
    }
    if (Input::PadPressed(PadButton::Back)) {
        hud->OpenInventory();
        return;
    }
    if (Input::PadPressed(PadButton::LeftStick)) {
        hud->OpenSkillsPage();
        return;
    }
    if (Input::PadPressed(PadButton::RightStick) && hud->TownPortalAllowed()) {
        hud->UseTownPortal();
        return;
    }
    Walk();
    UseSkills();
    if (group_ >= 0) return;  // the face buttons chose a skill
    if (Input::PadPressed(PadButton::A)) Act();
    if (Input::PadPressed(PadButton::X)) hud->DrinkLifePotion();
    if (Input::PadPressed(PadButton::Y)) hud->DrinkManaPotion();
}

void PadPlay::Walk() {
    PlayerManager& hero = *Hero();
    Vec2 lean = Input::PadStick();
    const Vec2 dpad{
        static_cast<float>(Input::PadHeld(PadButton::DpadRight) - Input::PadHeld(PadButton::DpadLeft)),
        static_cast<float>(Input::PadHeld(PadButton::DpadDown) - Input::PadHeld(PadButton::DpadUp))};
    if (dpad.x != 0 || dpad.y != 0) lean = dpad;
    const Vec2 arrows{static_cast<float>(Input::KeyHeld(Key::Right) - Input::KeyHeld(Key::Left)),
                      static_cast<float>(Input::KeyHeld(Key::Down) - Input::KeyHeld(Key::Up))};
    if (arrows.x != 0 || arrows.y != 0) lean = arrows;
    const float length = std::sqrt(lean.x * lean.x + lean.y * lean.y);
    // On a portal the stage is already changing, as a tap would find.
    if (const StageActors* stage = stage_.get(); !stage || stage->board.GetPortalBound().Contains({0, 0}))
        return;
    // A pressed while the stick leans: the fight goes on until the enemy falls or the stick is let
    // go; a lean after that walks him off (away from it, if he must).
    if (length <= 0) fought_ = nullptr;
    if (auto* enemy = dynamic_cast<EnemyManager*>(fought_.get());
        enemy && !enemy->IsDead() && hero.Cible.get() == enemy)
        return;
    fought_ = nullptr;
    if (length <= 0) {
        // Let go: he stops where he is, as a lifted finger's last point would be too far on.
        if (walking_) hero.Destination = {};
        walking_ = false;
        return;
    }
    // The point the lean points at on the screen, on the board under it: up is up on the screen
    // whichever way the grid's diagonals run.
    const Camera& cam = Camera::Main();
    const Vec2 from = cam.WorldToScreen({0, 0, 0});
    const Vec2 to{from.x + lean.x / length * kStickReach, from.y + lean.y / length * kStickReach};
    Vec3 dest = cam.ScreenToWorld(to);
    dest.z = 0;
    hero.Route.clear();
    hero.Cible = nullptr;
    hero.Destination = dest;
    walking_ = true;
}

void PadPlay::Act() {
    PlayerManager& hero = *Hero();
    switch (target_.kind) {
        case PadTarget::Choice::None:
            return;
        case PadTarget::Choice::Enemy:
        case PadTarget::Choice::Take:
            hero.Route.clear();
            hero.Cible = target_.actor;
            hero.Destination = target_.actor->Position();
            hero.Destination.z = 0;
            HudLink::HideTuto(0);
            if (target_.kind == PadTarget::Choice::Enemy) fought_ = target_.actor;
            break;
        case PadTarget::Choice::Way:
            hero.Route.clear();
            hero.Cible = nullptr;
            if (target_.campExit) {
                hero.GoToCampExit();
            } else {
                hero.Destination = target_.at;
                hero.Destination.z = 0;
            }
            break;
    }
    walking_ = false;
}

void PadPlay::UseSkills() {
    const bool left = Input::PadHeld(PadButton::LeftShoulder) || Input::PadHeld(PadButton::LeftTrigger);
    const bool right = Input::PadHeld(PadButton::RightShoulder) || Input::PadHeld(PadButton::RightTrigger);
    // The side pressed last shows; letting it go shows the other if it is still held.
    if (Input::PadPressed(PadButton::LeftShoulder) || Input::PadPressed(PadButton::LeftTrigger))
        group_ = 0;
    else if (Input::PadPressed(PadButton::RightShoulder) || Input::PadPressed(PadButton::RightTrigger))
        group_ = 1;
    if (group_ == 0 && !left) group_ = right ? 1 : -1;
    if (group_ == 1 && !right) group_ = left ? 0 : -1;
    if (group_ == -1 && (left || right)) group_ = left ? 0 : 1;
    if (group_ < 0) return;
    for (int slot = 0; slot < 4; ++slot)
        if (Input::PadPressed(SlotButton(slot))) Hero()->Activate(group_ * 4 + slot);
}

void PadPlay::LateUpdate() {
    Place();
}

void PadPlay::Place() {
    const GameUI* hud = StageManager::Hud();
    // The marker at the target's feet, flattened as the floor is.
    const bool mark = target_.kind != PadTarget::Choice::None && hud;
    marker_->gameObject->SetActive(mark);
    if (mark) {
        const Vec3 at = target_.actor ? target_.actor->Position() : target_.at;
        const Vec2 s = Camera::Main().WorldToScreen(at);
        marker_->rect = {s.x - 64, s.y - 40, 128, 80};
        marker_->color = target_.kind == PadTarget::Choice::Enemy ? kEnemyTint : kTakeTint;
    }
    GameObject* diamond = cells_[0]->gameObject->Parent();
    const bool show = group_ >= 0 && hud;
    diamond->SetActive(show);
    if (!show) return;
    // Centred over the HUD's two rows of skills, above them.
    const Rect first = hud->Capacity(0)->Area(), last = hud->Capacity(3)->Area();
    const Vec2 centre{(first.x + last.x + last.width) / 2, first.y - 24 - kSpacing - kCell / 2};
    for (int k = 0; k < 4; ++k) {
        const int skill = group_ * 4 + k;
        const IconCell* own = hud->Capacity(static_cast<size_t>(skill));
        IconCell* c = cells_[k];
        const Vec2 p{centre.x + kSlotAt[k].x * kSpacing, centre.y + kSlotAt[k].y * kSpacing};
        c->box.h = HAnchor::Left;
        c->box.v = VAnchor::Top;
        c->box.offset = {p.x - kCell / 2, p.y - kCell / 2};
        c->box.size = {kCell, kCell};
        if (c->icon != own->icon) c->SetIcon(own->icon);
        c->iconColor = own->iconColor;
        badges_[k]->rect = {p.x + kCell / 2 - 34, p.y + kCell / 2 - 34, 44, 44};
        letters_[k]->rect = badges_[k]->rect;
        letters_[k]->text = kLetters[k];
    }
    side_->rect = {centre.x - 40, centre.y - 20, 80, 40};
    side_->text = group_ == 0 ? "L" : "R";
}
