// The stage's calls into the other managers of the game scene: the hero (PlayerManager), the
// inventory, the quest giver, the HUD, the shop and the pause screen: the hero and his bag through the
// stage's actors, the quest giver and the screens through the scene. Those classes are written by their own
// subsystems; until one exists, its calls here do nothing and its queries answer as a fresh game would. Each
// body names what fills it.
#include <string>

#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "core/GlobalVars.h"
#include "game/PadPlay.h"
#include "game/StageManager.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "shop/Shop.h"
#include "ui/Fading.h"
#include "ui/GameUI.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "ui/QuestMenu.h"
#include "ui/SceneFade.h"

void StageManager::CreateHero() {
    GameObject* obj =
        Resources::Instantiate("Sprites/" + std::string(HeroClassName(GlobalVars::Classe)), nullptr, {});
    PlayerManager* hero = obj ? obj->GetComponent<PlayerManager>() : nullptr;
    if (!hero) return;
    // The scene's inventory is the hero's bag; the hero is the stage's.
    GameObject* bag = World::Current().Find("Inventory");
    hero->SetBag(bag ? bag->GetComponent<Inventory>() : nullptr);
    actors->SetHero(hero);
}

PlayerManager* StageManager::Hero() const {
    return actors ? actors->Hero() : nullptr;
}

Inventory* StageManager::Bag() const {
    return actors ? actors->Bag() : nullptr;
}

StageManager* StageManager::Running() {
    if (!World::HasCurrent()) return nullptr;
    for (GameObject* root : World::Current().Roots())
        if (root->IsAlive())
            if (auto* director = root->GetComponent<StageManager>()) return director;
    return nullptr;
}

void StageManager::HeroInit() {
    PlayerManager* hero = Hero();
    if (!hero) return;
    hero->Init();
    if (PlayerManager::DebugStartLevel > 1) hero->StartAtLevel(PlayerManager::DebugStartLevel);
    if (PlayerManager::DebugStartGold >= 0) hero->purse.Gold = PlayerManager::DebugStartGold;
    std::string why;
    if (!hero->RaiseSkillsTo(PlayerManager::DebugStartSkills, &why)) Log::Write("--skills: " + why);
}

void StageManager::HeroLoad() {
    if (PlayerManager* hero = Hero()) hero->Load();
}

void StageManager::HeroSave() {
    if (PlayerManager* hero = Hero()) hero->Save();
}

void StageManager::HeroRestart() {
    if (PlayerManager* hero = Hero()) hero->Restart();
}

void StageManager::HeroInitSkeletPos() {
    if (PlayerManager* hero = Hero()) hero->InitSkeletPos();
}

bool StageManager::IsMinion(GameObject* obj) const {
    const PlayerManager* hero = Hero();
    return hero && hero->IsMinion(obj);
}

void StageManager::InventoryLoad() {
    if (Inventory* bag = Bag()) bag->Load();
}

void StageManager::InventorySave() {
    if (Inventory* bag = Bag()) bag->Save();
}

std::vector<bool> StageManager::InventoryTutos() const {
    const Inventory* bag = Bag();
    if (!bag) return {};
    const auto& state = bag->TutoState;
    return std::vector<bool>(state.begin(), state.end());
}

void StageManager::SetInventoryTutos(const std::vector<bool>& tutos) {
    Inventory* bag = Bag();
    if (!bag) return;
    auto& state = bag->TutoState;
    // An older file may hold fewer flags: the missing bubbles have not been seen.
    for (size_t i = 0; i < state.size(); ++i) state[i] = i < tutos.size() && tutos[i];
}

GameUI* StageManager::Hud() {
    return PanelManager::FindAs<GameUI>(PanelRole::Hud);
}

PauseMenu* StageManager::PauseScreen() {
    return PanelManager::FindAs<PauseMenu>(PanelRole::Pause);
}

Shop* StageManager::ShopScreen() {
    return PanelManager::FindAs<Shop>(PanelRole::Shop);
}

std::vector<bool> StageManager::GuiTutos() const {
    const GameUI* hud = Hud();
    return hud ? hud->TutoState() : std::vector<bool>{};
}

void StageManager::SetGuiTutos(const std::vector<bool>& tutos) {
    if (GameUI* hud = Hud()) hud->SetTutoState(tutos);
}

bool StageManager::ShopTutoDone() const {
    // Dismissed once is dismissed for good: by the shop's bubble or by the stage file read.
    const Shop* shop = ShopScreen();
    return TutoShopDone || (shop && shop->TutoOK);
}

void StageManager::SetShopTutoDone(bool done) {
    TutoShopDone = done;
    if (Shop* shop = ShopScreen()) shop->TutoOK = done;
}

Quest* StageManager::QuestGiver() const {
    return quest_.get();
}

void StageManager::HandQuest() {
    Quest* quest = QuestGiver();
    if (GameUI* hud = Hud()) hud->SetQuest(quest);
    if (Shop* shop = ShopScreen()) shop->SetQuest(quest);
    if (auto* screen = PanelManager::FindAs<QuestMenu>(PanelRole::Quest)) screen->SetQuest(quest);
}

void StageManager::HandStage() {
    // The screens and the routing hold it as a Ref: it reads as none once this director is gone.
    for (Panel* panel : PanelManager::Panels()) panel->SetStage(actors.get());
    for (GameObject* root : World::Current().Roots())
        if (auto* routing = root->GetComponent<PanelManager>()) routing->SetStage(actors.get());
    for (GameObject* root : World::Current().Roots())
        if (auto* pad = root->GetComponent<PadPlay>()) pad->SetStage(actors.get());
}

Vec2 StageManager::QuestEntrance() const {
    return QuestPosition();
}

bool StageManager::QuestTaken() const {
    return QuestStateValue() > 0;
}

int StageManager::QuestDungeon() const {
    return -QuestTypeValue();
}

void StageManager::QuestInit() {
    if (QuestGiver()) QuestGiver()->Init();
}

void StageManager::QuestLoad() {
    if (QuestGiver()) QuestGiver()->Load();
}

void StageManager::QuestSave() {
    if (QuestGiver()) QuestGiver()->Save();
}

void StageManager::QuestCreate() {
    if (QuestGiver()) QuestGiver()->CreateQuest();
}

int StageManager::QuestStateValue() const {
    return QuestGiver() ? QuestGiver()->QuestState : -1;
}

int StageManager::QuestTypeValue() const {
    return QuestGiver() ? QuestGiver()->QuestType : 0;
}

int StageManager::QuestStageValue() const {
    return QuestGiver() ? QuestGiver()->QuestStage : 0;
}

int StageManager::QuestNumValue() const {
    return QuestGiver() ? QuestGiver()->QuestNum : 0;
}

int StageManager::LastQuestNum() const {
    return QuestGiver() ? QuestGiver()->GetLastQuestNum() : QuestChain::Count - 1;
}

std::string StageManager::QuestBossValue() const {
    return QuestGiver() ? QuestGiver()->QuestBoss : std::string();
}

Vec2 StageManager::QuestPosition() const {
    return QuestGiver() ? QuestGiver()->GetQuestPos() : Vec2{0, 0};
}

bool StageManager::PauseMenuOpen() const {
    const PauseMenu* pause = PauseScreen();
    return pause && pause->IsOpen();
}

void StageManager::OpenPauseMenu() {
    // After the quit button the game has saved and is ending: nothing more to show.
    PauseMenu* pause = PauseScreen();
    if (pause && !pause->Quitting()) pause->Open();
}

float StageManager::BeginFadeOut() {
    return SceneFade::BeginFadeOut();
}

void StageManager::BeginFade(int direction) {
    if (auto* f = GetComponent<Fading>()) f->BeginFade(direction);
}
